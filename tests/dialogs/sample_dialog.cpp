/*
 * Supplies the tests with a dialog and the string table that its tips come from. The constructor
 * passes the control template to the base class, and OnInitDialog adds tips, columns and resize
 * rules to the controls made from it. It then hands over to the hook that a test has set.
 */
#include "tests/dialogs/sample_dialog.h"

#include "dialogs/strings.h"

namespace plover {

const Resources& ModuleResources() {
  static constexpr StringEntry kTips[] = {
      {test::kPlainTip, "Ein Name &lt;kurz&gt;"},
      {test::kRichTip,
       "Text <div_blue>blau</div_blue> <div_red>rot</div_red></span><br><hr><br>"
       "<span class=Example>Beispiel"},
  };
  static const Resources kResources{{kTips, DialogStrings()}};
  return kResources;
}

namespace test {
namespace {

using enum ui::ControlKind;

constexpr ui::ControlTemplate kControls[] = {
    {kGroup, kGroupBox, "Prüfungseinheiten", {7, 6, 140, 90}},
    {kNameLabel, kLabel, "&Dateiname:", {12, 18, 130, 8}},
    {kName, kEdit, "", {12, 28, 130, 13}},
    {kAll, kCheckBox, "Alle Prüfungseinheiten e&inschließen", {12, 44, 130, 10}},
    {kFirstRadio, kRadioButton, "&Kalender:", {12, 59, 50, 10}},
    {kUnitField, kDropDownList, "", {65, 57, 77, 60}, ui::kSorted},
    {kSecondRadio, kRadioButton, "&Uhr:", {12, 74, 50, 10}},
    {kOtherGroup, kGroupBox, "Felder", {7, 100, 140, 73}},
    {kOtherRadio, kRadioButton, "Inde&x", {12, 111, 50, 10}, ui::kDisabled},
    {kFields, kListBox, "", {12, 124, 130, 44}, ui::kSorted},
    {kUnits, kListView, "", {152, 10, 160, 146}},
    {kBar, kProgressBar, "", {152, 160, 160, 13}},
    {ui::kOk, kButton, "OK", {317, 10, 50, 14}},
    {ui::kCancel, kButton, "Abbrechen", {317, 27, 50, 14}},
    {kScan, kButton, "&Suchen", {317, 44, 50, 14}},
};

}  // namespace

clSampleDialog::clSampleDialog() : clResizeTooltipDialog({"Muster", 374, 180, kControls}) {}

void clSampleDialog::OnInitDialog() {
  clResizeTooltipDialog::OnInitDialog();
  AddTooltip(kName, kPlainTip);
  AddTooltip(kUnits, kRichTip, TipIcon::kWarning);
  Item<ui::ListView>(kUnits).SetColumns(
      {{"Einheit", 40}, {"Anzahl Datensätze", 60, ui::Alignment::kCentre}});
  // The list takes up the growth in both directions while the bar follows the bottom edge. The
  // list ends at 10 + 146 = 156 and the bar starts at 160, so the gap of four stays.
  SetResize({kUnits}, ui::kTopLeft, ui::kBottomRight);
  SetResize({kBar}, ui::kBottomLeft, ui::kBottomRight);
  SetResize({ui::kOk, ui::kCancel, kScan}, ui::kTopRight, ui::kTopRight);
  // Comes last, so that a test's hook finds the dialog fully set up.
  on_init();
}

}  // namespace test
}  // namespace plover
