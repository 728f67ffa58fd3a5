// Telling the audit units of a file apart.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/input_data.h"
#include "platform/text.h"

namespace plover {

// Reads the key of a record's unit: a character field's text, a number's whole part with all its
// digits, a time as HH:MM:SS, or a date as the user's locale writes it.
class clUnitKeyReader {
 public:
  // Fails when the schema has no such field.
  HRESULT Bind(const clSchema& schema, std::string_view field_name);
  const clFieldDefinition& Field() const { return field_; }

  // The key is valid until the next call, and while the record does not change.
  HRESULT Read(const clDataRecord& record, std::string_view* key);

 private:
  std::string_view DateKey(std::string_view digits);

  FieldIndex index_ = kNoField;
  clFieldDefinition field_;
  OrdoDataType type_ = OrdoDataType::kUnknown;
  std::string key_;
  TextMap<std::string> date_keys_;  // by the date's digits: formatting takes far longer than this
};

// The number of records of each unit, by its key.
using UnitCounts = TextMap<int32_t>;

// Whether units of a single record are among the counts.
enum class SmallUnits { kCount, kIgnore };

// Counts the records of every unit. `go_on`, if given, is asked before each record with its index;
// false ends the count there with no counts at all, which is no failure.
HRESULT CountUnitRecords(clInputData& input, std::string_view field_name, SmallUnits small_units,
                         UnitCounts* counts, const std::function<bool(uint32_t)>& go_on = {});

// The largest count of all units, or of the chosen ones; 0 when there is none.
int32_t LargestUnitCount(const UnitCounts& counts);
int32_t LargestUnitCount(const UnitCounts& counts, std::span<const std::string> chosen);

// Sorts keys by the whole number that they start with, and those with one number in reverse.
void SortUnitNamesByNumber(std::vector<std::string>& keys);

// The equation that admits the records of these units.
std::string BuildUnitCriteria(const clFieldDefinition& field, std::span<const std::string> units);

}  // namespace plover
