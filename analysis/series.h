// The value series that the trend and time series tasks analyse.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/audit_unit_choice.h"
#include "analysis/audit_units.h"
#include "framework/db_task.h"

namespace plover {

inline constexpr uint32_t kNoRecord = 0xFFFFFFFF;

// One field of an audit unit's records, or of the whole file's, in record order.
struct clSeries {
  std::string key;         // of the unit; empty for the whole file
  std::string date_key{};  // the unit's date as YYYYMMDD, when it has one
  uint32_t first_record_index = kNoRecord;
  std::vector<double> values{};
  std::vector<double> reference_values{};  // empty without a reference field

  // As a result holds it.
  int32_t FirstRecord() const { return static_cast<int32_t>(first_record_index); }
};

// A series with what was fitted to it.
template <class Fit>
struct clUnitRecord : clSeries {
  Fit fit{};
};

struct SeriesSource {
  FieldIndex value_field;
  FieldIndex reference_field;  // may be kNoField
  const clAuditUnitChoice& units;
  clUnitKeyReader& keys;  // bound when the task works per audit unit
};

// Reads the file into one series, or into one for each unit in the order of the keys. A chosen
// unit without records gets a series without values. A file without records is E_UNEXPECTED.
HRESULT ReadInputRecords(clDataFile& file, clDataRecord& record, const SeriesSource& source,
                         clDBTask& progress, std::vector<clSeries>* series);

}  // namespace plover
