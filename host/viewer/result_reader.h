// Reading a result object by the names of its members.
#pragma once

#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "hostapi/data_collection.h"
#include "platform/text.h"

namespace plover::host {

inline constexpr double kNoFigure = std::numeric_limits<double>::quiet_NaN();

// One item of a collection. Results come from files, so any value may be missing.
class Row {
 public:
  Row() = default;
  // Empty when there is no such collection or item.
  Row(const ComPtr<IDataCollection>& collection, int32_t index);

  int32_t size() const { return size_; }
  // kNoFigure for what is missing or no number.
  double Figure(int64_t index) const;
  // Empty for what is missing.
  BSTR Text(int64_t index) const;

 private:
  VARIANT At(int64_t index) const;

  ComPtr<IDataItem> item_;
  int32_t size_ = 0;
};

// After the first failure every member reads as empty, so a view needs one look at `status()`.
class ResultReader {
 public:
  using Arguments = std::initializer_list<VARIANT>;

  explicit ResultReader(IDispatch& result) : result_(result) {}

  // A failure has set the error information.
  HRESULT status() const { return status_; }

  std::string Text(std::string_view member) { return Get<BSTR>(member).ToUtf8(); }
  double Number(std::string_view member) { return Get<double>(member); }
  bool Flag(std::string_view member) { return Get<bool>(member); }
  ComPtr<IDataCollection> Collection(std::string_view member, Arguments arguments = {}) {
    return Get<ComPtr<IDataCollection>>(member, arguments);
  }
  // The first item of a collection, which is often the only one.
  Row FirstRow(std::string_view member, Arguments arguments = {}) {
    return Row(Collection(member, arguments), 0);
  }

 private:
  template <class Value>
  Value Get(std::string_view member, Arguments arguments = {}) {
    Value value{};
    if (Failed(status_)) return value;
    VARIANT answer;
    status_ = Call(member, arguments, &answer);
    if (Succeeded(status_)) status_ = ChangeType(answer, &value);
    if (Failed(status_)) ReportUnreadable(member);
    return value;
  }

  HRESULT Call(std::string_view member, Arguments arguments, VARIANT* answer);
  void ReportUnreadable(std::string_view member) const;

  IDispatch& result_;
  TextMap<DISPID> ids_;  // a member may be called once for each of many thousand units
  HRESULT status_ = S_OK;
};

}  // namespace plover::host
