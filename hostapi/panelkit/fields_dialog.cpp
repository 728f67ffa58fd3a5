/*
 * Shows the fields of a schema as rows to tick and turns the ticks into a field list. Opening the
 * dialog fills the rows in schema order and ticks those that the caller's list names; `OnOK` reads
 * the ticks back and replaces that list, which nothing else here changes. Schema and list are held
 * by reference, so both must outlive the dialog, and the schema must keep its order while it is
 * open.
 */
#include "hostapi/panelkit/fields_dialog.h"

#include <utility>
#include <vector>

namespace plover {
namespace {

using enum ui::ControlKind;

enum : ui::ControlId { kPrompt = 100, kFieldList, kSelectAll, kSelectNone };

constexpr ui::ControlTemplate kControls[] = {
    {kPrompt, kLabel, "&Felder, die in die Ausgabedatei übernommen werden:", {7, 7, 190, 8}},
    {kFieldList, kListView, "", {7, 18, 190, 155}},
    {ui::kOk, kButton, "OK", {203, 18, 50, 14}},
    {ui::kCancel, kButton, "Abbrechen", {203, 35, 50, 14}},
    {kSelectAll, kButton, "&Alle", {203, 60, 50, 14}},
    {kSelectNone, kButton, "&Keine", {203, 77, 50, 14}},
};

std::string TypeName(const clFieldDefinition& field) {
  if (field.IsNumeric()) return "Numerisch";
  if (field.IsDate()) return "Datum";
  return field.IsTime() ? "Zeit" : "Zeichen";
}

}  // namespace

clFieldsDialog::clFieldsDialog(const clSchema& schema, clFieldList& fields, ui::WindowHandle parent)
    : Dialog({"Felder", 260, 180, kControls}, parent), schema_(schema), fields_(fields) {}

void clFieldsDialog::OnInitDialog() {
  FillList();
  Item<ui::Button>(kSelectAll).OnClick([this] { List().SetAllChecked(true); });
  Item<ui::Button>(kSelectNone).OnClick([this] { List().SetAllChecked(false); });
  SetResize({kFieldList}, ui::kTopLeft, ui::kBottomRight);
  SetResize({ui::kOk, ui::kCancel, kSelectAll, kSelectNone}, ui::kTopRight, ui::kTopRight);
}

// A row's number is its field's index.
void clFieldsDialog::FillList() {
  std::vector<ui::ListView::Row> rows;
  for (const clFieldDefinition& field : schema_.Fields()) {
    rows.push_back({field.name, TypeName(field)});
  }
  List().SetColumns({{"Feld", 70}, {"Typ", 30}});
  List().SetRows(std::move(rows));
  for (const clFieldDescriptor& field : fields_.Fields()) {
    const FieldIndex index = schema_.IndexFromFieldName(field.field_name);
    // A listed field that the schema lacks has no row to tick, and `OnOK` drops it.
    if (index != kNoField) List().SetChecked(index, true);
  }
}

void clFieldsDialog::OnOK() {
  clFieldList chosen;
  const auto take_if_ticked = [&](FieldIndex index) {
    if (index == kNoField || !List().IsChecked(index)) return;
    const std::string& name = schema_.Fields()[index].name;
    // Keeps the second pass below from adding a field again that the first has taken.
    if (!chosen.FldPtrAt(name)) chosen.AppendFld({index, name});
  };
  // With A, B and C in the schema and C, A in the list, unticking A and ticking B gives C from
  // this pass and B from the next.
  for (const clFieldDescriptor& field : fields_.Fields()) {
    take_if_ticked(schema_.IndexFromFieldName(field.field_name));
  }
  for (FieldIndex index = 0; index < schema_.NumberOfFields(); ++index) take_if_ticked(index);
  // Replaced only now, because the first pass still reads the old order from `fields_`.
  fields_ = std::move(chosen);
  EndDialog(ui::kOk);
}

ui::ListView& clFieldsDialog::List() const { return Item<ui::ListView>(kFieldList); }

}  // namespace plover
