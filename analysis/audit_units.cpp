/*
 * Turns the field that tells audit units apart into text keys, counts the records of each key and
 * works on the keys found. `clUnitKeyReader` must be bound to a schema before it reads.
 * `CountUnitRecords` does both in one run through the file, reading into the single record of its
 * input. The other functions take finished counts or keys and touch no file.
 */
#include "analysis/audit_units.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/locale.h"

namespace plover {
namespace {

std::string WholePart(double number) {
  constexpr double kFitsInteger = 1e18;
  // The cast drops the fraction: 12.9 gives "12" and -0.5 gives "0". Below 1e18 a number surely
  // fits into 64 bits, while casting one that does not fit is undefined. From there on a double
  // has no fraction left to drop.
  if (std::abs(number) < kFitsInteger) return std::to_string(static_cast<int64_t>(number));
  return FormatNumber(number, 0);
}

void DropUnitsBelowTwoRecords(UnitCounts& counts) {
  std::erase_if(counts, [](const auto& unit) { return unit.second < 2; });
}

}  // namespace

HRESULT clUnitKeyReader::Bind(const clSchema& schema, std::string_view field_name) {
  RETURN_IF_FAILED(schema.FindField(field_name, &index_));
  field_ = schema.Fields()[index_];
  type_ = field_.OrdoType();
  return S_OK;
}

HRESULT clUnitKeyReader::Read(const clDataRecord& record, std::string_view* key) {
  if (type_ != OrdoDataType::kNumeric && type_ != OrdoDataType::kTime) {
    RETURN_IF_FAILED(record.GetString(index_, key));
    if (type_ == OrdoDataType::kDate) *key = DateKey(*key);
    return S_OK;
  }
  double number = 0;
  RETURN_IF_FAILED(record.GetNumber(index_, &number));
  if (type_ == OrdoDataType::kTime) {
    FormatSeconds(number, key_);
  } else {
    key_ = WholePart(number);
  }
  return CopyOut(key, key_);
}

std::string_view clUnitKeyReader::DateKey(std::string_view digits) {
  auto known = date_keys_.find(digits);
  // Each distinct date is formatted once: 10,000 records with 30 dates need 30 calls of
  // `FormatDate`.
  if (known == date_keys_.end()) {
    known = date_keys_.emplace(digits, FormatDate(ParseDateDigits(digits))).first;
  }
  return known->second;
}

HRESULT CountUnitRecords(clInputData& input, std::string_view field_name, SmallUnits small_units,
                         UnitCounts* counts, const std::function<bool(uint32_t)>& go_on) {
  counts->clear();
  clUnitKeyReader keys;
  RETURN_IF_FAILED(keys.Bind(*input.schema, field_name));

  // Counting goes into a local table, so that a failure or a stop by `go_on` leaves `counts` empty
  // rather than partly filled.
  UnitCounts tally;
  const uint32_t record_count = input.file->GetRecordCount();
  for (uint32_t index = 0; index < record_count; ++index) {
    if (go_on && !go_on(index)) return S_OK;
    RETURN_IF_FAILED(input.file->ReadRecord(index, *input.record));
    std::string_view key;
    RETURN_IF_FAILED(keys.Read(*input.record, &key));
    auto unit = tally.find(key);
    if (unit == tally.end()) unit = tally.emplace(key, 0).first;
    ++unit->second;
  }
  // Possible only after the last record, since any unit may still get its second one until then.
  if (small_units == SmallUnits::kIgnore) DropUnitsBelowTwoRecords(tally);
  return CopyOut(counts, std::move(tally));
}

int32_t LargestUnitCount(const UnitCounts& counts) {
  int32_t largest = 0;
  for (const auto& [key, count] : counts) largest = std::max(largest, count);
  return largest;
}

int32_t LargestUnitCount(const UnitCounts& counts, std::span<const std::string> chosen) {
  int32_t largest = 0;
  for (const std::string& key : chosen) {
    const auto unit = counts.find(key);
    // A chosen unit without a count is passed over: with A at 5 and B at 9, choosing A and C gives
    // 5.
    if (unit != counts.end()) largest = std::max(largest, unit->second);
  }
  return largest;
}

void SortUnitNamesByNumber(std::vector<std::string>& keys) {
  std::vector<std::pair<LeadingInteger, std::string>> numbered;
  numbered.reserve(keys.size());
  for (const std::string& key : keys) numbered.emplace_back(LeadingInteger(key), key);
  std::ranges::sort(numbered, [](const auto& a, const auto& b) {
    // The texts are swapped between the sides, which turns their order round while the numbers
    // still ascend: "10a", "2", "10b" become "2", "10b", "10a".
    return std::tie(a.first, b.second) < std::tie(b.first, a.second);
  });
  for (size_t i = 0; i < keys.size(); ++i) keys[i] = std::move(numbered[i].second);
}

std::string BuildUnitCriteria(const clFieldDefinition& field, std::span<const std::string> units) {
  std::vector<std::string> terms;
  terms.reserve(units.size());
  for (const std::string& unit : units) {
    // For a numeric field BRANCH, the units 3 and 7 give "BRANCH = 3 .OR. BRANCH = 7". For other
    // fields the trimmed key is quoted.
    terms.push_back(field.name + " = " +
                    (field.IsNumeric() ? LeadingInteger(unit).ToString() : Quote(Trim(unit))));
  }
  return Join(terms, " .OR. ");
}

}  // namespace plover
