/*
 * Lets the user edit the settings of a correlation task in a dialog. Loading fills the field list
 * and the two shared panels for units and outputs from the task, the checks judge what the
 * controls show, and storing writes it back. The task is not changed before the store step, so the
 * checks read the controls and not the task.
 */
#include "correlation/dialog.h"

#include <algorithm>
#include <utility>

#include "analysis/setup/refusal.h"
#include "correlation/dialog_template.h"
#include "correlation/strings.h"
#include "dialogs/file_system.h"
#include "framework/host_application.h"
#include "framework/host_files.h"

namespace plover {
namespace {

using namespace control;

constexpr SetupIds kIds{
    .help_button = kHelp,
    .help_context = 0x80001,
    .unit_controls = kUnits,
    .unit_texts = {.unit_count = text::kUnitCount,
                   .unequal_counts = text::kUnequalUnits,
                   .field_required = text::kUnitFieldRequired,
                   .none_chosen = text::kNoUnitChosen},
    .output_controls = kOutputs,
    .names = {text::kTaskName},
};

}  // namespace

clPloverCorrelationDlg::clPloverCorrelationDlg(clPloverCorrelationCtrl& task,
                                               ui::WindowHandle parent)
    : clSetupDialog(CorrelationDialogTemplate(), kIds, task.InputDatabase(), parent), task_(task) {}

void clPloverCorrelationDlg::InitControls() {
  AddTooltip(kAllFields, text::kAllFieldsTip);
  AddTooltip(kFields, text::kFieldListTip);
  AddTooltip(kOutputs.create_db, text::kCreateFileTip);
  // The field list is tied to the top and bottom edges, the unit controls to the left and right,
  // the outputs to the bottom.
  SetResize({kFieldGroup, kFields}, ui::kTopLeft, ui::kBottomLeft);
  SetResize({kUnits.per_unit, kUnits.field_label, kUnits.all_units}, ui::kTopLeft, ui::kTopRight);
  SetResize({kOutputGroup, kOutputs.create_result, kOutputs.result_name, kOutputs.create_db,
             kOutputs.file_name},
            ui::kBottomLeft, ui::kBottomRight);
  SetResize({kResultNameLabel, kFileNameLabel}, ui::kBottomLeft, ui::kBottomLeft);

  Fields().SetColumns({{LoadString(text::kFieldColumn), 100}});
  units_.SetColumns({LoadString(text::kUnitColumn), 60, ui::Alignment::kCentre},
                    {LoadString(text::kCountColumn), 40, ui::Alignment::kCentre});
  Item<ui::Button>(kAllFields).OnClick([this] { OnAllFields(); });
}

// The list is locked while all fields are included, because its ticks then follow the check box
// and a single row must not differ from it.
void clPloverCorrelationDlg::EnableDialogControls(bool enable) {
  EnableItems({kAllFields}, enable);
  EnableItems({kFields}, enable && !IsChecked(kAllFields));
}

void clPloverCorrelationDlg::OnAllFields() {
  // Works both ways: clearing the box also clears every row, including ticks set by hand before.
  Fields().SetAllChecked(IsChecked(kAllFields));
  UpdateControls();
}

// The title that the output panel hands back is the base of the suggested file name, so that panel
// is loaded before the name is made.
HRESULT clPloverCorrelationDlg::LoadSettings() {
  LoadFields();
  RETURN_IF_FAILED(units_.Load(task_));
  Item(kAllFields).SetFocus();  // a scan has taken it
  std::string title;
  RETURN_IF_FAILED(outputs_.Load(task_, &title));
  outputs_.SetFileName(MakeDefaultFileName(title));
  return S_OK;
}

// Rows are the numeric fields of the input. A stored name ticks its row whatever its case, so
// "amount" ticks "Amount"; a stored name without a row is not shown, and storing the ticked rows
// later drops it.
void clPloverCorrelationDlg::LoadFields() {
  std::vector<ui::ListView::Row> rows;
  for (const std::string& name : NumericFields()) rows.push_back({name});
  ui::ListView& fields = Fields();
  fields.SetRows(std::move(rows));
  // An input without numeric fields gives an empty list, which has no row 0 to select.
  if (fields.Count() > 0) fields.Select(0);

  SetChecked(kAllFields, task_.IsAllFieldsIncluded());
  for (size_t row = 0; row < fields.Count(); ++row) {
    const auto names_row = [&](const std::string& stored) {
      return EqualsIgnoringCase(stored, fields.ItemText(row, 0));
    };
    fields.SetChecked(row, task_.IsAllFieldsIncluded() ||
                               std::ranges::any_of(task_.CorrelationFields(), names_row));
  }
}

// A title like `title` that no file of the project has.
std::string clPloverCorrelationDlg::MakeDefaultFileName(std::string title) const {
  // Without a title the host setting decides: if on, the task name stands in, if off, the result
  // is empty and no name is suggested.
  if (title.empty() && IsHostSettingOn(&IHostConfiguration::get_UseDefaultFileNames)) {
    title = LoadString(text::kTaskName);
  }
  if (title.empty()) return title;
  // The extension is passed without its first character, the dot: ".abc" becomes "abc". It must
  // not be empty, or `substr(1)` throws.
  const std::string path =
      HostUniqueFileName(outputs_.ProjectFolder(), title, GetDatabaseFileExtension().substr(1),
                         /*start=*/0, /*numbered=*/false);
  // If no unique path comes back, the title is used as it is.
  return path.empty() ? title : clFileSystem::GetFileTitle(path);
}

// The chain ends at the first refusal, so the user gets one message at a time. That a unit field
// is chosen is settled before its units are looked at.
bool clPloverCorrelationDlg::ValidateSettings() {
  return CheckRecordLimit() && outputs_.CheckOutputChoice() && outputs_.CheckOutputFiles() &&
         units_.CheckFieldChosen() && units_.CheckUnitsChosen() && CheckFields();
}

// The limit holds for each unit, not for all of them together.
bool clPloverCorrelationDlg::CheckRecordLimit() const {
  // Only ticked units count: with units of 300 and 900 records and just the first ticked, 300 is
  // compared with the limit.
  return units_.MaxCheckedUnitCount() <= kRecordLimit ||
         Refuse(text::kTooManyRecords, {std::to_string(kRecordLimit)});
}

// The unit field is looked for before the fields are counted, so if it is the only one ticked, the
// message names that mistake and not the missing second field. Three fields pass over the whole
// file but are refused per unit.
bool clPloverCorrelationDlg::CheckFields() const {
  const std::vector<std::string> fields = Fields().CheckedTexts();
  if (fields.empty()) return Refuse(text::kNoFieldChosen);
  for (const std::string& name : fields) {
    if (units_.IsUnitField(name)) return Refuse(text::kUnitFieldIsCorrelated);
  }
  if (fields.size() == 1) return Refuse(text::kTwoFieldsRequired);
  return fields.size() == 2 || !units_.IsPerUnit() || Refuse(text::kOnlyTwoFieldsPerUnit);
}

HRESULT clPloverCorrelationDlg::StoreSettings() {
  task_.SetAllFieldsIncluded(IsChecked(kAllFields));
  // An empty list would leave the old fields in the task, but `CheckFields` has refused that case.
  task_.SetCorrelationFields(Fields().CheckedTexts());
  RETURN_IF_FAILED(outputs_.Store(task_));
  const OutputChoice choice = outputs_.Choice();
  // Setting a name that is not empty switches the creation of the file on, so it is passed only if
  // the user wants one.
  if (choice.create_db) RETURN_IF_FAILED(task_.put_OutputDBName(choice.db_name));
  units_.Store(task_);
  return S_OK;
}

ui::ListView& clPloverCorrelationDlg::Fields() const { return Item<ui::ListView>(kFields); }

}  // namespace plover
