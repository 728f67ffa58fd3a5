// The choice of units. Their scan is in unit_scan.cpp.
#include "analysis/setup/unit_panel.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

#include "analysis/setup/refusal.h"
#include "analysis/setup/strings.h"

namespace plover {
namespace {

// The numbers must match the order of the columns in SetColumns and of the cells in FillUnitList.
enum Column : size_t { kUnitColumn, kCountColumn };

// Outlives the dialog, so that the next one goes on from the last click.
struct {
  std::optional<size_t> column;
  bool ascending = true;
} last_sort;

}  // namespace

void clUnitPanel::Init(ui::Handler on_change) {
  // Stored before the handlers are attached, since they end by calling it.
  on_change_ = std::move(on_change);
  dialog_.AddTooltip(controls_.per_unit, text::kPerUnitTip);
  dialog_.AddTooltip(controls_.field, text::kUnitFieldTip);
  dialog_.AddTooltip(controls_.list, text::kUnitListTip);

  // The group and the list take up extra width and height; the controls between them grow in width
  // only, and the cancel button just moves.
  dialog_.SetResize({controls_.group, controls_.list}, ui::kTopLeft, ui::kBottomRight);
  dialog_.SetResize(
      {controls_.field, controls_.count_text, controls_.scan_text, controls_.progress},
      ui::kTopLeft, ui::kTopRight);
  dialog_.SetResize({controls_.cancel_scan}, ui::kTopRight, ui::kTopRight);

  Button(controls_.per_unit).OnClick([this] { OnAuditField(); });
  Button(controls_.all_units).OnClick([this] { OnAllUnits(); });
  // The click only sets the flag and clears nothing itself.
  Button(controls_.cancel_scan).OnClick([this] { scan_cancelled_ = true; });
  List().OnCheck([this](size_t row) { OnUnitCheck(row); });
  ShowUnitScanControls();
}

void clUnitPanel::SetColumns(ui::Column unit, ui::Column count) {
  List().SetColumns({std::move(unit), std::move(count)});
}

void clUnitPanel::SortOnColumnClick() {
  // Init does not do this, so columns can be sorted by a click only in a dialog that calls it.
  List().OnColumnClick([this](size_t column) { OnUnitColumnClick(column); });
}

void clUnitPanel::EnableControls() {
  const bool has_fields = ItemList(controls_.field).Count() > 0;
  const bool choosing = !scanning_ && IsPerUnit();
  // A checked box stays enabled even without any field to offer, so that the user can still switch
  // it off.
  dialog_.EnableItems({controls_.per_unit}, choosing || (!scanning_ && has_fields));
  dialog_.EnableItems({controls_.field}, choosing);
  dialog_.EnableItems({controls_.all_units, controls_.list}, choosing && !units_.empty());
}

HRESULT clUnitPanel::Load(const clAuditUnitChoice& task) {
  FillFieldList();
  if (!task.IsAuditingSelField()) return S_OK;
  // Checked before the steps that can fail, so that after a failure CheckFieldChosen still asks
  // for the field.
  Button(controls_.per_unit).SetChecked(true);

  const std::string name = task.AuditUnitFieldName().ToUtf8();
  FieldIndex index = kNoField;
  // Only the outcome counts, the index is not used. A failure ends the loading before a field is
  // selected or listed.
  RETURN_IF_FAILED(input_.schema->FindField(name, &index));
  ui::ItemList& fields = ItemList(controls_.field);
  fields.Select(fields.Find(name));
  RETURN_IF_FAILED(ListUnits());
  // ListUnits can succeed without having listed a field. The stored choice then has no rows to
  // apply to.
  if (!listed_field_.empty()) CheckStoredUnits(task);
  return S_OK;
}

void clUnitPanel::FillFieldList() {
  for (const clFieldDefinition& field : input_.schema->Fields()) {
    // Text, dates, times and whole numbers can form units; numbers with decimals cannot.
    if (!field.IsNumeric() || field.decimals == 0) ItemList(controls_.field).AddItem(field.name);
  }
}

void clUnitPanel::CheckStoredUnits(const clAuditUnitChoice& task) {
  Button(controls_.all_units).SetChecked(task.IsAuditingAllUnits());
  // The set holds views of the task's own strings, so the task's units must not change while it is
  // in use. A stored unit without a row is passed over, and with all units chosen each row is
  // checked, stored or not.
  const std::unordered_set<std::string_view> stored(task.AuditUnits().begin(),
                                                    task.AuditUnits().end());
  ui::ListView& list = List();
  for (size_t row = 0; row < list.Count(); ++row) {
    list.SetChecked(row,
                    task.IsAuditingAllUnits() || stored.contains(list.ItemText(row, kUnitColumn)));
  }
}

void clUnitPanel::Store(clAuditUnitChoice& task) const {
  task.SetAuditingSelField(IsPerUnit());
  // Without units the task keeps its earlier field and selection. Likewise the list of units is
  // left alone when all are chosen.
  if (!IsPerUnit()) return;
  task.SetAuditUnitFieldName(FieldName());
  task.SetAuditingAllUnits(IsAllUnits());
  if (!IsAllUnits()) task.SetAuditUnits(List().CheckedTexts());
}

void clUnitPanel::ClearField() {
  ItemList(controls_.field).Select(std::nullopt);
  ClearUnits();
  dialog_.Item(controls_.count_text).SetText("");
  // The call comes last, so that the dialog sees the emptied state.
  on_change_();
}

void clUnitPanel::ClearUnits() {
  // The map, the name of the listed field and the rows belong together and are cleared together.
  // TotalRecordCount looks up checked rows in the map and needs each of them there.
  units_.clear();
  listed_field_.clear();
  List().SetRows({});
  Button(controls_.all_units).SetChecked(false);
}

void clUnitPanel::FillUnitList() {
  std::vector<ui::ListView::Row> rows;
  rows.reserve(units_.size());
  for (const auto& [key, count] : units_) rows.push_back({key, std::to_string(count)});
  // This order goes by text, with "10" before "9"; for a numeric field the sort below then puts 9
  // first.
  std::ranges::sort(rows);  // the sort below leaves units that it takes as equal in this order
  List().SetRows(std::move(rows));
  clListCtrlSort(List(), kUnitColumn).Sort(/*ascending=*/true, GetUnitSortType());
}

void clUnitPanel::OnAuditField() {
  // Clearing this box first makes OnAllUnits uncheck all rows when the analysis by unit is
  // switched off.
  if (!IsPerUnit()) Button(controls_.all_units).SetChecked(false);
  OnAllUnits();
}

void clUnitPanel::OnAllUnits() {
  List().SetAllChecked(IsAllUnits());
  on_change_();
}

void clUnitPanel::OnUnitCheck(size_t row) {
  // One unchecked row ends the choice of all units. The reverse does not hold: checking the last
  // of five rows by hand leaves the box clear, and Store then writes the five names.
  if (!List().IsChecked(row)) Button(controls_.all_units).SetChecked(false);
  on_change_();
}

void clUnitPanel::OnUnitColumnClick(size_t column) {
  // The right side is worked out from the previous click. The first click on a column sorts it
  // upwards, a second downwards, a third upwards again, and a change of column starts upwards.
  last_sort = {column, column != last_sort.column || !last_sort.ascending};
  const SortKind kind = column == kCountColumn ? SortKind::kWholeNumbers : GetUnitSortType();
  clListCtrlSort(List(), column).Sort(last_sort.ascending, kind);
}

// A field with decimals is never offered as the unit field.
SortKind clUnitPanel::GetUnitSortType() const {
  const clFieldDefinition* field = input_.schema->FieldDefPtrAt(FieldName());
  // Without a chosen field there is no definition, and so no kind of value to sort by.
  if (!field) return SortKind::kNone;
  if (field->IsNumeric()) return SortKind::kWholeNumbers;
  return field->IsDate() || field->IsTime() ? SortKind::kDatesAndTimes : SortKind::kText;
}

bool clUnitPanel::IsUnitField(std::string_view name) const {
  // Without the test for an empty name, a missing choice in both lists would count as the same
  // field.
  return IsPerUnit() && !name.empty() && name == FieldName();
}

int32_t clUnitPanel::MaxCheckedUnitCount() const {
  return IsPerUnit() ? LargestUnitCount(units_, List().CheckedTexts()) : FileRecordCount();
}

int64_t clUnitPanel::TotalRecordCount() const {
  // If units of 12, 30 and 18 records are listed and the first and last are checked, the sum below
  // gives 30. With all units, or none in use, the count of the file serves without adding up.
  if (!IsPerUnit() || IsAllUnits()) return FileRecordCount();
  int64_t total = 0;
  for (const std::string& key : List().CheckedTexts()) total += units_.at(key);
  return total;
}

int32_t clUnitPanel::FileRecordCount() const {
  // Gives 0 when no file is open, as after a failed start of the dialog.
  return input_.file ? static_cast<int32_t>(input_.file->GetRecordCount()) : 0;
}

bool clUnitPanel::CheckFieldChosen() const {
  return !IsPerUnit() || !FieldName().empty() || Refuse(texts_.field_required);
}

bool clUnitPanel::CheckUnitsChosen() const {
  // The box for all units is enough by itself; the rows are looked at only without it.
  return !IsPerUnit() || IsAllUnits() || !List().CheckedRows().empty() ||
         Refuse(texts_.none_chosen);
}

}  // namespace plover
