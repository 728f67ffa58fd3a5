/*
 * Builds the control list of a series dialog, with German labels and fixed positions, from shared
 * parts and the two that a layout brings along. MakeSeriesControls strings the parts together, and
 * their sequence is the tab order. The unit and output groups stretch with the layout's height,
 * while the time scale and the buttons have fixed places that the layout's own controls must keep
 * clear of.
 */
#include "analysis/setup/series_template.h"

namespace plover {
namespace {

using enum ui::ControlKind;
using namespace control;
using Controls = std::vector<ui::ControlTemplate>;

Controls UnitGroup(const SeriesLayout& layout) {
  const UnitControls& id = layout.units;
  // For a height of 300 the group runs from 6 to 293 and the list from 112 to 287, 6 short of the
  // frame. The count text lies over the same area as the scan text, the progress bar and the
  // cancel button, so the two sets must not be visible together.
  return {
      {id.group, kGroupBox, "Prüfungseinheiten", {143, 6, 213, layout.height - 13}},
      {id.per_unit, kCheckBox, "Feld für Prüfungseinheit au&swählen", {149, 18, 201, 10}},
      {id.field_label, kLabel, layout.unit_field_label, {149, 32, 201, 8}},
      {id.field, kDropDownList, "", {149, 42, 201, 13}},
      {id.count_text, kLabel, "", {149, 61, 201, 34}},
      {id.scan_text, kLabel, "Ermittlung der Prüfungseinheiten ...", {149, 66, 201, 8}},
      {id.progress, kProgressBar, "", {149, 79, 146, 13}},
      {id.cancel_scan, kButton, "Abbrechen", {300, 78, 50, 14}},
      {id.all_units, kCheckBox, "Alle Prüfungseinheiten e&inschließen", {149, 98, 201, 10}},
      {id.list, kListView, "", {149, 112, 201, layout.height - 125}},
  };
}

// A label's access key moves the focus to the next control that can take it, so each label has to
// stay directly before its box.
constexpr ui::ControlTemplate kTimeScale[] = {
    {kTimeScaleGroup, kGroupBox, "Zeitskala", {362, 90, 166, 94}},
    {kIndexScale, kRadioButton, "Inde&x", {368, 102, 60, 10}},
    {kCalendarScale, kRadioButton, "&Kalender:", {368, 117, 60, 10}},
    {kClockScale, kRadioButton, "&Uhr:", {368, 132, 60, 10}},
    {kCalendarUnit, kDropDownList, "", {432, 115, 90, 13}},
    {kClockUnit, kDropDownList, "", {432, 130, 90, 13}},
    {kStartLabel, kLabel, "Start&wert:", {368, 151, 100, 8}},
    {kStart, kEdit, "", {472, 149, 50, 13}},
    {kIncrementLabel, kLabel, "S&chrittgröße:", {368, 167, 100, 8}},
    {kIncrement, kEdit, "", {472, 165, 50, 13}},
};

Controls OutputGroup(const SeriesLayout& layout) {
  const OutputControls& id = layout.outputs;
  // The frame starts at 188 and ends at the height less 7, level with the unit group: 188 + 105 =
  // 293 for a height of 300.
  return {
      {kOutputGroup, kGroupBox, "Ausgabe", {362, 188, 166, layout.height - 195}},
      {id.create_result, kCheckBox, "E&rgebnis erstellen", {368, 200, 154, 10}},
      {kResultNameLabel, kLabel, "Erge&bnisname:", {380, 212, 142, 8}},
      {id.result_name, kEdit, "", {380, 222, 142, 13}},
      {id.create_db, kCheckBox, layout.main_file_label, {368, 241, 154, 10}},
      {id.create_forecast_db, kCheckBox, layout.forecast_file_label, {368, 254, 154, 10}},
      {id.create_mape_db, kCheckBox, "&MAPE Datei erstellen", {368, 267, 154, 10}},
      {kFileNameLabel, kLabel, "&Dateiname:", {380, 281, 142, 8}},
      {id.file_name, kEdit, "", {380, 291, 142, 13}},
  };
}

// The buttons end at 584, which leaves 6 to the dialog width of 590.
constexpr ui::ControlTemplate kButtons[] = {
    {ui::kOk, kButton, "OK", {534, 10, 50, 14}},
    {kChooseFields, kButton, "&Felder...", {534, 27, 50, 14}},
    {ui::kCancel, kButton, "Abbrechen", {534, 44, 50, 14}},
    {kHelp, kButton, "Hilfe", {534, 61, 50, 14}},
};

}  // namespace

Controls MakeSeriesControls(const SeriesLayout& layout) {
  Controls controls;
  // Copies the part, so the temporary lists of the group functions need to live only for the call.
  const auto append = [&](std::span<const ui::ControlTemplate> part) {
    controls.insert(controls.end(), part.begin(), part.end());
  };
  append(layout.fields);
  append(UnitGroup(layout));
  append(layout.options);
  append(kTimeScale);
  append(OutputGroup(layout));
  append(kButtons);
  return controls;
}

}  // namespace plover
