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
  HRESULT AddFieldTo(clSchema& schema) const;
  // Fails for a cell that is not of the column's type.
  HRESULT Convert(std::string_view cell, Record& record, FieldIndex field) const;

 private:
  OrdoDataType Classify(std::string_view value);

  std::string header_;
  char decimal_mark_;
  OrdoDataType type_ = OrdoDataType::kUnknown;  // until a cell has a value
  uint32_t length_ = 1;
  uint32_t decimals_ = 0;
  uint32_t empty_cells_ = 0;
};

}  // namespace plover::host
