/*
 * Lays out the correlation dialog as a constant table: the fields on the left, units and outputs
 * in the middle, buttons on the right. Rectangles are left, top, width and height, so the field
 * group ends at 6 + 328 = 334, level with the output group at 243 + 91.
 */
#include "correlation/dialog_template.h"

namespace plover {
namespace {

using enum ui::ControlKind;
using namespace control;

// Shown until `ListUnits` replaces it with the number of units found.
constexpr std::string_view kUnitPrompt =
    "Bitte wählen Sie die Prüfungseinheiten, anhand derer Sie die Korrelation durchführen möchten. "
    "Im ausgewählten Prüfungsfeld sind die unten aufgelisteten Prüfungseinheiten enthalten.";

// The scan controls lie over the count text and its check box on purpose, since the unit panel
// shows one set or the other. A label stands right before the control it names, and the letters
// marked with "&" are all different; new entries should keep both.
constexpr ui::ControlTemplate kControls[] = {
    {kFieldGroup, kGroupBox, "Felder für Korrelation", {7, 6, 183, 328}},
    {kAllFields, kCheckBox, "Alle Felder &einschließen", {12, 18, 127, 10}},
    {kFields, kListView, "", {12, 30, 174, 300}, ui::kNoHeader},

    {kUnits.group, kGroupBox, "Prüfungseinheiten", {196, 6, 186, 234}},
    {kUnits.per_unit, kCheckBox, "Feld für Prüfungseinheit au&swählen", {200, 18, 173, 10}},
    {kUnits.field_label, kLabel, "Feld für &Prüfungseinheit:", {200, 31, 177, 8}},
    {kUnits.field, kDropDownList, "", {200, 41, 177, 30}, ui::kSorted},
    {kUnits.count_text, kLabel, kUnitPrompt, {200, 58, 168, 36}},
    {kUnits.scan_text, kLabel, "Ermittlung der Prüfungseinheiten ...", {200, 63, 174, 13}},
    {kUnits.progress, kProgressBar, "", {199, 87, 127, 13}},
    {kUnits.all_units, kCheckBox, "Alle Prüfungseinheiten e&inschließen", {200, 100, 174, 10}},
    {kUnits.cancel_scan, kButton, "Abbrechen", {328, 86, 50, 14}},
    {kUnits.list, kListView, "", {200, 114, 177, 121}},

    {kOutputGroup, kGroupBox, "Ausgabe", {196, 243, 186, 91}},
    {kOutputs.create_result, kCheckBox, "E&rgebnis erstellen", {200, 254, 177, 10}},
    {kResultNameLabel, kLabel, "Erge&bnisname:", {212, 266, 166, 9}},
    {kOutputs.result_name, kEdit, "", {212, 277, 166, 13}},
    {kOutputs.create_db, kCheckBox, "Datei ers&tellen", {200, 295, 177, 10}},
    {kFileNameLabel, kLabel, "&Dateiname:", {212, 306, 166, 8}},
    {kOutputs.file_name, kEdit, "", {212, 318, 166, 13}},

    {ui::kOk, kButton, "OK", {387, 6, 50, 14}},
    {ui::kCancel, kButton, "Abbrechen", {387, 23, 50, 14}},
    {kHelp, kButton, "Hilfe", {387, 41, 50, 14}},
};

}  // namespace

// The buttons end at 387 + 50 = 437, which leaves a margin of 7.
ui::DialogTemplate CorrelationDialogTemplate() { return {"Korrelation", 444, 342, kControls}; }

}  // namespace plover
