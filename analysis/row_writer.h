#pragma once

#include <optional>
#include <string_view>

#include "hostapi/data_access.h"

namespace plover {

// Fills the rows of an output database cell by cell, from left to right. The first failure of a
// row is what `Append` returns.
class clRowWriter {
 public:
  // The cells before `first_field` are copies of input fields.
  clRowWriter(clDataFile& file, clDataRecord& record, FieldIndex first_field)
      : file_(file), record_(record), first_field_(first_field), next_field_(first_field) {}

  void CopyFrom(const clDataRecord& source) { Check(record_.CopyFromSource(source)); }
  void Text(std::string_view text) { Check(record_.SetText(next_field_++, text)); }
  void DateText(std::string_view digits) { Check(record_.SetDateText(next_field_++, digits)); }
  void Number(std::optional<double> value) {
    Check(value ? record_.SetNumber(next_field_, *value) : record_.SetNoValue(next_field_));
    ++next_field_;
  }
  // Leaves cells without a value.
  void Skip(uint32_t cells) { next_field_ += cells; }

  // Appends the row and starts an empty one.
  HRESULT Append() {
    RETURN_IF_FAILED(status_);
    RETURN_IF_FAILED(file_.AppendRecord(record_));
    record_.Clear();
    next_field_ = first_field_;
    return S_OK;
  }

 private:
  void Check(HRESULT status) {
    if (Succeeded(status_)) status_ = status;
  }

  clDataFile& file_;
  clDataRecord& record_;
  FieldIndex first_field_;
  FieldIndex next_field_;
  HRESULT status_ = S_OK;
};

}  // namespace plover
