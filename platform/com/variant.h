// The value of any type that scripts and collections pass around.
#pragma once

#include <cstdint>
#include <type_traits>
#include <variant>

#include "platform/com/bstr.h"
#include "platform/com/unknown.h"

namespace plover {

// A flag that crosses an interface or a stream as 32 bits: anything but 0 is set.
using BOOL = int32_t;

using VARIANT =
    std::variant<std::monostate, bool, int32_t, uint32_t, double, BSTR, ComPtr<IUnknown>>;

// Converts as scripts expect: true is -1, and numbers and texts turn into each other. Fails with
// DISP_E_TYPEMISMATCH, or with DISP_E_OVERFLOW for a number that the target cannot hold.
HRESULT ChangeType(const VARIANT& value, bool* converted);
HRESULT ChangeType(const VARIANT& value, int32_t* converted);
HRESULT ChangeType(const VARIANT& value, uint32_t* converted);
HRESULT ChangeType(const VARIANT& value, double* converted);
HRESULT ChangeType(const VARIANT& value, BSTR* converted);

inline HRESULT ChangeType(const VARIANT& value, VARIANT* converted) {
  return CopyOut(converted, value);
}

template <class Enum>
requires std::is_enum_v<Enum> HRESULT ChangeType(const VARIANT& value, Enum* converted) {
  int32_t number = 0;
  RETURN_IF_FAILED(ChangeType(value, &number));
  return CopyOut(converted, static_cast<Enum>(number));
}

template <class Interface>
HRESULT ChangeType(const VARIANT& value, ComPtr<Interface>* converted) {
  const auto* object = std::get_if<ComPtr<IUnknown>>(&value);
  if (!object) return DISP_E_TYPEMISMATCH;
  if (!*object) return CopyOut(converted, nullptr);
  return Succeeded(Query(*object, converted)) ? S_OK : DISP_E_TYPEMISMATCH;
}

}  // namespace plover
