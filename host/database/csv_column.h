#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/database/csv.h"
#include "host/database/record.h"

namespace plover::host {

// A column of a CSV file. It learns its type from all of its cells, and then converts them.
// Blanks around a number, a date or a time do not count; a text keeps them.
class CsvColumn {
 public:
  CsvColumn(std::string_view header, char decimal_mark)
      : header_(header), decimal_mark_(decimal_mark) {}

  void Observe(std::string_view cell);

  OrdoDataType type() const {
    return type_ == OrdoDataType::kUnknown ? OrdoDataType::kCharacter : type_;
  }
  uint32_t empty_cells() const { return empty_cells_; }
  // Whether it is numeric and has fractions, all of exactly three digits.
  bool MayHaveThousandsSeparators() const {
    return type_ == OrdoDataType::kNumeric && decimals_ == kDigitsInGroup && !has_other_fractions_;
  }
  HRESULT AddFieldTo(clSchema& schema) const;
  // Fails for a cell that is not of the column's type.
  HRESULT Convert(std::string_view cell, Record& record, FieldIndex field) const;

 private:
  static constexpr uint32_t kDigitsInGroup = 3;

  OrdoDataType Classify(std::string_view value);

  std::string header_;
  char decimal_mark_;
  OrdoDataType type_ = OrdoDataType::kUnknown;  // until a cell has a value
  uint32_t length_ = 1;
  uint32_t decimals_ = 0;
  bool has_other_fractions_ = false;  // than of `kDigitsInGroup` digits
  uint32_t empty_cells_ = 0;
};

}  // namespace plover::host
