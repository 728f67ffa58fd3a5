/*
 * Keeps the settings of a correlation, judges them, saves them and runs the analysis with them. A
 * run starts with the same validation that a caller can ask for alone, then makes one task object
 * for each pass and reports the created files. Validation stops at the first failure and leaves
 * out what needs the input while none is set.
 */
#include "correlation/ctrl.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "analysis/output_run.h"
#include "correlation/dialog.h"
#include "correlation/strings.h"
#include "correlation/task.h"
#include "hostapi/status.h"

namespace plover {
namespace {

// A run creates one file at most.
std::string NameUndeletedFile(std::span<const std::string> paths) {
  // Needs at least one path: the front of an empty span is undefined.
  return FormatString(text::kCannotDelete, {paths.front()});
}

}  // namespace

clPloverCorrelationCtrl::clPloverCorrelationCtrl()
    : clAnalysisCtrl(kClass, AppErrorRecord::Texts::kHostFirst, {text::kTaskName}) {}

HRESULT clPloverCorrelationCtrl::AddFieldForCorrelation(const BSTR& name) {
  // Nothing is checked here; the number and type of the fields are judged in `Validate`.
  fields_.push_back(name.UpToFirstZero().ToUtf8());
  MarkDirty();
  return S_OK;
}

void clPloverCorrelationCtrl::SetCorrelationFields(std::vector<std::string> fields) {
  if (!fields.empty()) fields_ = std::move(fields);
}

HRESULT clPloverCorrelationCtrl::Run() {
  RETURN_IF_FAILED(Validate());
  // `Validate` accepts settings without an input, so a run has to ask for it itself.
  if (!InputDatabase()) return Errors().RecordError(TASK_E_NOINPUT);

  clOutputRun run(*this, outputs_, NameUndeletedFile);
  RETURN_IF_FAILED(run.RunPasses(OutputFiles(), [&](const Pass& pass) {
    return std::make_unique<clPloverCorrelationTask>(*this, pass);
  }));
  run.ReportToClientSite(run.CreatedPaths());
  return S_OK;
}

// No question is asked about an output that exists: the host refuses to replace it.
HRESULT clPloverCorrelationCtrl::Validate() {
  clSettingsCheck check(*this, *this, {text::kUnitFieldMissing, text::kUnitsWithoutRecords});
  if (InputDatabase()) {
    RETURN_IF_FAILED(check.OpenInputDataFile());
    RETURN_IF_FAILED(CheckRecordBound(check));
  }
  RETURN_IF_FAILED(CheckFieldSettings(check));
  if (IsAuditingSelField()) RETURN_IF_FAILED(CheckUnitSettings(check));
  RETURN_IF_FAILED(check.CheckOutputChoice(outputs_, names_.default_name));
  return outputs_.create_db ? check.CheckOutputName(outputs_.db_name.ToUtf8()) : S_OK;
}

// The limit holds for each unit, not for all of them together.
HRESULT clPloverCorrelationCtrl::CheckRecordBound(clSettingsCheck& check) {
  // A bound equal to the limit still passes.
  int32_t bound = 0;
  RETURN_IF_FAILED(check.FindRecordBound(SmallUnits::kIgnore, &bound));
  if (bound <= kRecordLimit) return S_OK;
  return check.ReportInvalid(text::kTooManyRecords, {std::to_string(kRecordLimit)});
}

HRESULT clPloverCorrelationCtrl::CheckFieldSettings(const clSettingsCheck& check) const {
  // Comes before the test for an input, so too few fields are refused even when no types can be
  // looked up.
  if (fields_.size() < 2) return check.ReportInvalid(text::kTwoFieldsRequired);
  if (!InputDatabase()) return S_OK;
  for (const std::string& field : fields_) {
    RETURN_IF_FAILED(check.CheckNumericField(field, text::kFieldNotNumeric));
  }
  return S_OK;
}

HRESULT clPloverCorrelationCtrl::CheckUnitSettings(const clSettingsCheck& check) const {
  if (unit_field_.IsEmpty()) return check.ReportInvalid(text::kUnitFieldRequired);
  if (fields_.size() > 2) return check.ReportInvalid(text::kOnlyTwoFieldsPerUnit);
  if (std::ranges::count(fields_, unit_field_.ToUtf8()) > 0) {
    return check.ReportInvalid(text::kUnitFieldIsCorrelated);
  }
  // An empty list of units is an error only if the run is not over all units.
  return !IsAuditingAllUnits() && units_.empty() ? check.ReportInvalid(text::kNoUnitChosen) : S_OK;
}

// Serves loading and saving alike, so the order of the transfers is the stored format.
HRESULT clPloverCorrelationCtrl::Serialize(Archive& archive) {
  if (!TransferVersion(archive)) return archive.status();
  if (archive.IsLoading()) {
    // Units are read only for a run per unit. Without the clearing, an object loaded with
    // `per_unit_` off would keep its old ones.
    fields_.clear();
    units_.clear();
  }
  archive.Transfer(DatabaseName(), outputs_.result_name, outputs_.db_name);
  archive.TransferList(fields_);
  archive.Transfer(per_unit_);
  // When loading, this tests the value just read, which tells whether the unit settings follow in
  // the archive.
  if (per_unit_) {
    archive.Transfer(all_units_, unit_field_);
    archive.TransferList(units_);
  }
  RETURN_IF_FAILED(archive.status());

  archive.Transfer(all_fields_included_, outputs_.create_result, outputs_.create_db);
  return ArchiveStatus(archive);
}

HRESULT clPloverCorrelationCtrl::ShowSetupDialog(ui::WindowHandle parent) {
  return clPloverCorrelationDlg(*this, parent).DoModal();
}

}  // namespace plover
