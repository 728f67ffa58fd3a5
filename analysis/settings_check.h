#pragma once

#include <string>

#include "analysis/audit_unit_choice.h"
#include "analysis/audit_units.h"
#include "analysis/input_data.h"
#include "analysis/outputs.h"
#include "analysis/setting_ranges.h"
#include "framework/task_protocol.h"

namespace plover {

struct UnitCheckTexts {
  StringId unit_field_missing;
  StringId units_without_records;
};

// The checks that the tasks' validations are put together from. A failed check publishes its text
// as error information and leaves the task's error record alone.
class clSettingsCheck {
 public:
  clSettingsCheck(clTaskProtocol& task, const clAuditUnitChoice& units, const UnitCheckTexts& texts)
      : task_(task), units_(units), texts_(texts) {}

  // Comes before the four checks that follow it.
  HRESULT OpenInputDataFile() { return input_.Open(task_.InputDatabase()); }
  // The length of the longest series: of the file, or of the largest unit that is analysed.
  HRESULT FindRecordBound(SmallUnits units_below_two_records, int32_t* bound);
  // No more than `kRecordLimit` records may be analysed in all.
  HRESULT CheckRecordLimit(StringId too_many_in_file, StringId too_many_in_units);
  // Fails for a field that the input does not have.
  HRESULT IsNumericField(const BSTR& name, bool* numeric) const;
  HRESULT CheckNumericField(const BSTR& name, StringId not_numeric) const;

  // `message` takes the ends of the range.
  HRESULT CheckRange(int64_t value, const Range& range, StringId message) const;
  HRESULT CheckTimeAxis(const TimeAxis& axis, int32_t record_bound, StringId wrong_start,
                        StringId wrong_increment) const;

  // Something must be created. A result gets a name that none of the database has.
  HRESULT CheckOutputChoice(OutputChoice& outputs, StringId default_name) const;
  HRESULT CheckOutputName(const std::string& name) const;
  // Asks before deleting the file that an output of this name would replace. No is recorded as
  // TASK_E_CANCELLED.
  HRESULT ConfirmOverwrite(const std::string& name) const;

  HRESULT ReportInvalid(StringId message,
                        std::initializer_list<std::string_view> values = {}) const {
    return task_.Errors().ReportText(FormatString(message, values));
  }

 private:
  HRESULT FindUnitField(const clFieldDefinition** field) const;
  HRESULT CountChosenRecords(int64_t* count);

  clTaskProtocol& task_;
  const clAuditUnitChoice& units_;
  UnitCheckTexts texts_;
  clInputData input_;
};

}  // namespace plover
