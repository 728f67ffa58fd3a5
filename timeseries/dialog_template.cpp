/*
 * Lays out the time series dialog. The field list on the left and the model and forecast groups on
 * the right are given here, while MakeSeriesControls combines them with the parts that series
 * dialogs share.
 */
#include "timeseries/dialog_template.h"

namespace plover {
namespace {

using enum ui::ControlKind;
using namespace control;

constexpr int kHeight = 318;

// The list ends at 18 + 293 = 311, which leaves 7 units to the bottom edge at 318, as much as its
// left margin.
constexpr ui::ControlTemplate kFields[] = {
    {kFieldLabel, kLabel, "Feld für Zeitreihen auswäh&len:", {7, 6, 130, 8}},
    {kField, kListBox, "", {7, 18, 130, 293}, ui::kSorted},
};

// Each label stands right before its edit, so that its access key moves the focus there.
constexpr ui::ControlTemplate kOptions[] = {
    {kModelGroup, kGroupBox, "Informationen zum Modell", {362, 6, 166, 31}},
    {kSeasonLabel, kLabel, "Länge der Sais&on:", {368, 20, 100, 8}},
    {kSeason, kEdit, "", {472, 18, 50, 13}},
    {kForecastGroup, kGroupBox, "Prognose", {362, 41, 166, 45}},
    {kGenerateForecast, kCheckBox, "Prognose ge&nerieren", {368, 53, 154, 10}},
    {kForecastNumberLabel, kLabel, "P&rognosen:", {368, 69, 100, 8}},
    {kForecastNumber, kEdit, "", {472, 67, 50, 13}},
};

}  // namespace

ui::DialogTemplate TimeSeriesDialogTemplate() {
  static const std::vector<ui::ControlTemplate> controls = MakeSeriesControls({
      .height = kHeight,
      .fields = kFields,
      .options = kOptions,
      .units = kUnits,
      .outputs = kOutputs,
      .unit_field_label = "Felder für &Prüfungseinheit:",
      .main_file_label = "Zeitreihen Datei ers&tellen",
      .forecast_file_label = "Pro&gnose Datei erstellen",
  });
  return {"Zeitreihen", kSeriesDialogWidth, kHeight, controls};
}

}  // namespace plover
