#include "platform/com/variant.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/text.h"

namespace plover {
namespace {

struct NumberOf {
  using Number = std::optional<double>;

  Number operator()(std::monostate) const { return 0; }
  Number operator()(bool flag) const { return flag ? -1 : 0; }
  Number operator()(int32_t number) const { return number; }
  Number operator()(uint32_t number) const { return number; }
  Number operator()(double number) const { return number; }
  Number operator()(const BSTR& text) const { return ParseNumber(Trim(text.ToUtf8())); }
  Number operator()(const ComPtr<IUnknown>&) const { return std::nullopt; }
};

template <class Integer>
HRESULT ChangeToInteger(const VARIANT& value, Integer* converted) {
  using Limits = std::numeric_limits<Integer>;
  double number = 0;
  RETURN_IF_FAILED(ChangeType(value, &number));
  number = std::nearbyint(number);
  const bool fits = number >= Limits::min() && number <= Limits::max();
  return fits ? CopyOut(converted, static_cast<Integer>(number)) : DISP_E_OVERFLOW;
}

}  // namespace

HRESULT ChangeType(const VARIANT& value, double* converted) {
  const std::optional<double> number = std::visit(NumberOf{}, value);
  return number ? CopyOut(converted, *number) : DISP_E_TYPEMISMATCH;
}

HRESULT ChangeType(const VARIANT& value, int32_t* converted) {
  return ChangeToInteger(value, converted);
}

HRESULT ChangeType(const VARIANT& value, uint32_t* converted) {
  return ChangeToInteger(value, converted);
}

HRESULT ChangeType(const VARIANT& value, bool* converted) {
  double number = 0;
  RETURN_IF_FAILED(ChangeType(value, &number));
  return CopyOut(converted, number != 0);
}

HRESULT ChangeType(const VARIANT& value, BSTR* converted) {
  if (const auto* text = std::get_if<BSTR>(&value)) return CopyOut(converted, *text);
  if (std::holds_alternative<std::monostate>(value)) return CopyOut(converted, "");
  double number = 0;
  RETURN_IF_FAILED(ChangeType(value, &number));
  return CopyOut(converted, FormatNumber(number));
}

}  // namespace plover
