// Calls by name, as scripts and viewers make them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/com/unknown.h"
#include "platform/com/variant.h"

namespace plover {

using DISPID = int32_t;

enum class InvokeKind {
  kCall,  // calls a method or reads a property
  kPut,   // writes a property; the value is the only argument
};

// A dual interface extends this one and has `static const TypeInfo& Type()` (type_info.h).
struct IDispatch : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{3E338D6A-C6C2-4A5A-81FE-4C233AB1EF48}");

  // The id of a member, whatever the case of its name; DISP_E_UNKNOWNNAME when there is none.
  virtual HRESULT GetIDsOfNames(std::string_view name, DISPID* id) = 0;
  // Converts the arguments, calls the member and returns its status. `result` may be null.
  virtual HRESULT Invoke(DISPID id, InvokeKind kind, std::span<const VARIANT> arguments,
                         VARIANT* result) = 0;
};

// Looks a member up and invokes it.
HRESULT InvokeByName(IDispatch& object, std::string_view name, InvokeKind kind,
                     std::span<const VARIANT> arguments, VARIANT* result);

inline HRESULT PutByName(IDispatch& object, std::string_view name, const VARIANT& value) {
  return InvokeByName(object, name, InvokeKind::kPut, {&value, 1}, nullptr);
}

// Reads a property, or calls a method, and converts what it gives.
template <class Value>
HRESULT GetByName(IDispatch& object, std::string_view name, Value* value,
                  std::initializer_list<VARIANT> arguments = {}) {
  VARIANT result;
  RETURN_IF_FAILED(InvokeByName(object, name, InvokeKind::kCall, arguments, &result));
  return ChangeType(result, value);
}

}  // namespace plover
