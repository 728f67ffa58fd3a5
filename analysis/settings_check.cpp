/*
 * Tests the settings of an analysis against its input and output names, stopping at the first
 * thing that is wrong. The input has to be opened first, because unit fields, field types and
 * record counts are read from it. FindRecordBound then yields the series length against which a
 * time axis can be checked. The output checks do more than test: they can fill in a result name,
 * and delete a file that the user agrees to replace.
 */
#include "analysis/settings_check.h"

#include "analysis/audit_units.h"
#include "framework/host_files.h"
#include "framework/result_names.h"
#include "framework/strings.h"
#include "hostapi/status.h"
#include "platform/com/error_info.h"
#include "platform/files.h"
#include "platform/ui/prompts.h"

namespace plover {

HRESULT clSettingsCheck::FindRecordBound(SmallUnits units_below_two_records, int32_t* bound) {
  if (!units_.IsAuditingSelField()) return task_.InputDatabase()->get_Count(bound);

  const clFieldDefinition* field = nullptr;
  RETURN_IF_FAILED(FindUnitField(&field));
  const ui::WaitCursor wait_cursor;  // no progress is shown yet
  UnitCounts counts;
  RETURN_IF_FAILED(CountUnitRecords(input_, field->name, units_below_two_records, &counts));

  // For all units the largest count is passed on even if it is 0. For chosen units, 0 means that
  // none of them has counted records, and that is refused.
  if (units_.IsAuditingAllUnits()) return CopyOut(bound, LargestUnitCount(counts));
  *bound = LargestUnitCount(counts, units_.AuditUnits());
  return *bound == 0 ? ReportInvalid(texts_.units_without_records) : S_OK;
}

HRESULT clSettingsCheck::CheckRecordLimit(StringId too_many_in_file, StringId too_many_in_units) {
  const ui::WaitCursor wait_cursor;
  // The file's count serves for the whole file and for all units; only chosen units need counting
  // record by record. A count of 65,536 still passes, 65,537 does not.
  int64_t count = input_.file->GetRecordCount();
  if (units_.IsAuditingChosenUnits()) RETURN_IF_FAILED(CountChosenRecords(&count));
  if (count <= kRecordLimit) return S_OK;
  return ReportInvalid(units_.IsAuditingSelField() ? too_many_in_units : too_many_in_file);
}

HRESULT clSettingsCheck::CountChosenRecords(int64_t* count) {
  const clFieldDefinition* field = nullptr;
  RETURN_IF_FAILED(FindUnitField(&field));
  clEquation equation(BuildUnitCriteria(*field, units_.AuditUnits()));

  ComPtr<IRecordSet> records;
  RETURN_IF_FAILED(task_.InputDatabase()->CreateRecordSet(&task_, &records));
  RETURN_IF_FAILED(records->Reset());
  RETURN_IF_FAILED(records->ToFirst());
  ComPtr<INativeDataAccess> access;
  RETURN_IF_FAILED(Query(records, &access));
  clRecordReader* reader = nullptr;
  RETURN_IF_FAILED(access->GetRecordReader(&reader));
  RETURN_IF_FAILED(reader->Begin(0));

  // Each S_OK is one record that meets the unit criteria. Any other status ends the loop and is
  // returned, so a success code lets the count stand while a failure stops the caller.
  for (*count = 0;; ++*count) {
    const HRESULT status = reader->ReadNext(equation, *input_.record);
    if (status != S_OK) return status;
  }
}

HRESULT clSettingsCheck::FindUnitField(const clFieldDefinition** field) const {
  *field = input_.schema->FieldDefPtrAt(units_.AuditUnitFieldName().ToUtf8());
  // Turning a null pointer into a failure here lets callers use the field without testing it
  // again.
  return *field ? S_OK : ReportInvalid(texts_.unit_field_missing);
}

HRESULT clSettingsCheck::IsNumericField(const BSTR& name, bool* numeric) const {
  clFieldDefinition field;
  RETURN_IF_FAILED(input_.schema->FieldDefAt(name.ToUtf8(), &field));
  return CopyOut(numeric, field.IsNumeric());
}

HRESULT clSettingsCheck::CheckNumericField(const BSTR& name, StringId not_numeric) const {
  bool numeric = false;
  RETURN_IF_FAILED(IsNumericField(name, &numeric));
  return numeric ? S_OK : ReportInvalid(not_numeric);
}

HRESULT clSettingsCheck::CheckRange(int64_t value, const Range& range, StringId message) const {
  if (range.Contains(value)) return S_OK;
  return ReportInvalid(message, {std::to_string(range.first), std::to_string(range.last)});
}

HRESULT clSettingsCheck::CheckTimeAxis(const TimeAxis& axis, int32_t record_bound,
                                       StringId wrong_start, StringId wrong_increment) const {
  // Yearly labels must end in time: 100 records with an increment of 2 allow starts up to 3999 -
  // 200 = 3799. A scale without a known range skips this check but not the one on the increment.
  if (const std::optional<Range> starts = TimeScaleStartRange(axis, record_bound)) {
    RETURN_IF_FAILED(CheckRange(axis.start, *starts, wrong_start));
  }
  // A bound of 0 makes this range empty, so every increment is refused.
  return CheckRange(axis.increment, {1, record_bound}, wrong_increment);
}

HRESULT clSettingsCheck::CheckOutputChoice(OutputChoice& outputs, StringId default_name) const {
  if (!outputs.create_result) {
    return outputs.CreatesDatabase() ? S_OK : task_.Errors().ReportError(text::kNothingToCreate);
  }
  if (!task_.InputDatabase()) return TASK_E_NOINPUT;
  ComPtr<IDatabaseServices> services;
  RETURN_IF_FAILED(Query(task_.InputDatabase(), &services));
  // The default has to be in place before the name is made unique. Both steps change the caller's
  // choice, which then holds the final name.
  if (outputs.result_name.IsEmpty()) outputs.result_name = LoadString(default_name);
  return MakeUniqueResultName(*services, outputs.result_name);
}

HRESULT clSettingsCheck::CheckOutputName(const std::string& name) const {
  // The limit applies to the whole path and counts characters, not UTF-8 bytes.
  if (CountCharacters(name) > kLongestOutputPath) {
    return task_.Errors().ReportError(text::kFileNameTooLong);
  }
  const std::string title = SplitPath(name).title;
  const bool valid = !title.empty() && IsValidFileName(title);
  return valid ? S_OK : task_.Errors().ReportError(text::kInvalidFileName);
}

HRESULT clSettingsCheck::ConfirmOverwrite(const std::string& name) const {
  const std::string path = ResolveOutputPath(name);
  if (!HostFileExists(path)) return S_OK;
  // The deletion happens during the check, so the old file is gone even if a later check fails.
  if (!AskToOverwrite(path)) return task_.Errors().RecordError(TASK_E_CANCELLED);
  std::string message;
  const HRESULT status = HostDeleteFile(path, message);
  return Failed(status) ? Fail(status, message) : S_OK;
}

}  // namespace plover
