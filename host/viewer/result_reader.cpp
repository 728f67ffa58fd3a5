/*
 * Reads items and members of a result and turns whatever is missing into an empty value. Row
 * guards its access by size; ResultReader calls members by name and remembers their ids.
 */
#include "host/viewer/result_reader.h"

#include "platform/com/error_info.h"

namespace plover::host {

Row::Row(const ComPtr<IDataCollection>& collection, int32_t index) {
  const bool found = collection && Succeeded(collection->GetItem(index, &item_)) &&
                     Succeeded(item_->get_Count(&size_));
  // The count may have been touched by a failed call. Zero also keeps At away from an item that
  // may be null.
  if (!found) size_ = 0;
}

double Row::Figure(int64_t index) const {
  const VARIANT value = At(index);
  double figure = 0;
  // An empty value is sorted out before the conversion, so it cannot pass for a figure.
  const bool present = !std::holds_alternative<std::monostate>(value);
  return present && Succeeded(ChangeType(value, &figure)) ? figure : kNoFigure;
}

BSTR Row::Text(int64_t index) const {
  BSTR text;
  return Succeeded(ChangeType(At(index), &text)) ? text : BSTR();
}

VARIANT Row::At(int64_t index) const {
  VARIANT value;
  // Compared in 64 bits, before the cast could cut a large index down to a valid one.
  if (index < 0 || index >= size_) return value;
  return Succeeded(item_->GetValue(static_cast<int32_t>(index), &value)) ? value : VARIANT();
}

HRESULT ResultReader::Call(std::string_view member, Arguments arguments, VARIANT* answer) {
  auto known = ids_.find(member);
  if (known == ids_.end()) {
    // Only a successful lookup is remembered.
    DISPID id = 0;
    RETURN_IF_FAILED(result_.GetIDsOfNames(member, &id));
    known = ids_.emplace(member, id).first;
  }
  return result_.Invoke(known->second, InvokeKind::kCall, arguments, answer);
}

void ResultReader::ReportUnreadable(std::string_view member) const {
  SetErrorInfo(ErrorInfo{"the result is damaged: its " + std::string(member) + " cannot be read"});
}

}  // namespace plover::host
