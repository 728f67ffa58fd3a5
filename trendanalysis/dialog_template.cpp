/*
 * Lays out the trend setup dialog. The two tables hold what this analysis adds, the field lists on
 * the left and the forecast options on the right; `MakeSeriesControls` takes them with the shared
 * id groups and three captions and returns the full control list.
 */
#include "trendanalysis/dialog_template.h"

namespace plover {
namespace {

using enum ui::ControlKind;
using namespace control;

// The reference group ends at 164 + 161 = 325, so 7 units stay free below it.
constexpr int kHeight = 332;

constexpr ui::ControlTemplate kFields[] = {
    {kFieldLabel, kLabel, "Trend Fe&ld auswählen:", {7, 6, 130, 8}},
    {kField, kListBox, "", {7, 18, 130, 140}, ui::kSorted},
    {kReferenceGroup, kGroupBox, "Referenz Felder", {7, 164, 130, 161}},
    {kReference, kListBox, "", {13, 176, 118, 125}, ui::kSorted},
    {kClearReference, kButton, "Auswahl auf&heben", {13, 305, 118, 14}},
};

constexpr ui::ControlTemplate kOptions[] = {
    {kForecastGroup, kGroupBox, "Prognosen", {362, 6, 166, 80}},
    {kGenerateForecast, kCheckBox, "Prognosen &generieren", {368, 18, 154, 10}},
    {kForecastStartLabel, kLabel, "Starten v&on:", {368, 40, 100, 8}, ui::kDisabled},
    {kForecastStart, kEdit, "", {472, 38, 50, 13}, ui::kDisabled},
    {kForecastNumberLabel, kLabel, "An&zahl der Prognosen:", {368, 60, 100, 8}},
    {kForecastNumber, kEdit, "", {472, 58, 50, 13}},
};

}  // namespace

ui::DialogTemplate TrendDialogTemplate() {
  // Static, so the list is built on the first call and reused by later ones.
  static const std::vector<ui::ControlTemplate> controls = MakeSeriesControls({
      .height = kHeight,
      .fields = kFields,
      .options = kOptions,
      .units = kUnits,
      .outputs = kOutputs,
      .unit_field_label = "Feld für &Prüfungseinheit:",
      .main_file_label = "Trendanalyse Datei ers&tellen",
      .forecast_file_label = "Prognose Datei &erstellen",
  });
  return {"Trendanalyse", kSeriesDialogWidth, kHeight, controls};
}

}  // namespace plover
