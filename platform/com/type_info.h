// The table that describes a dual interface, and the IDispatch that is derived from it.
//
//   const TypeInfo& ICounter::Type() {
//     static const TypeInfo type{{
//         Method<&ICounter::Reset>(1, "Reset"),
//         Property<&ICounter::get_Value, &ICounter::put_Value>(2, "Value"),
//     }};
//     return type;
//   }
//
// A last parameter that points to anything but an interface receives the member's result.
#pragma once

#include <concepts>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/com/dispatch.h"

namespace plover {

struct DispatchMember {
  using Thunk = HRESULT (*)(IDispatch& object, std::span<const VARIANT> arguments, VARIANT* result);

  DISPID id;
  std::string_view name;
  Thunk call;
  Thunk put;  // null for methods and read-only properties
};

struct TypeInfo {
  std::vector<DispatchMember> members;
  const TypeInfo* base = nullptr;  // of the interface that this one extends

  HRESULT GetIDsOfNames(std::string_view name, DISPID* id) const;
  HRESULT Invoke(IDispatch& object, DISPID id, InvokeKind kind, std::span<const VARIANT> arguments,
                 VARIANT* result) const;
};

namespace dispatch_detail {

// Holds one parameter of a call: taken from the next argument, or given to the result.
template <class T>
struct Slot {
  static constexpr size_t kArguments = 1;
  std::remove_cvref_t<T> value{};

  HRESULT Take(const VARIANT*& next) { return ChangeType(*next++, &value); }
  T Pass() { return value; }
  void Give(VARIANT&) {}
};

template <std::derived_from<IUnknown> Interface>
struct Slot<Interface*> : Slot<ComPtr<Interface>> {
  Interface* Pass() { return this->value.get(); }
};

template <class T>
struct Slot<T*> {
  static constexpr size_t kArguments = 0;
  T value{};

  HRESULT Take(const VARIANT*&) { return S_OK; }
  T* Pass() { return &value; }
  void Give(VARIANT& result) {
    if constexpr (std::is_enum_v<T>) {
      result = static_cast<int32_t>(value);
    } else {
      result = std::move(value);
    }
  }
};

template <class Interface, class... Parameters>
HRESULT Call(HRESULT (Interface::*member)(Parameters...), IDispatch& object,
             std::span<const VARIANT> arguments, [[maybe_unused]] VARIANT* result) {
  if (arguments.size() != (Slot<Parameters>::kArguments + ... + 0)) return DISP_E_BADPARAMCOUNT;
  const auto call = [&](Slot<Parameters>... slots) {
    HRESULT status = S_OK;
    [[maybe_unused]] const VARIANT* next = arguments.data();
    if (!(Succeeded(status = slots.Take(next)) && ...)) return status;
    status = (static_cast<Interface&>(object).*member)(slots.Pass()...);
    if (Succeeded(status) && result) (slots.Give(*result), ...);
    return status;
  };
  return call(Slot<Parameters>{}...);
}

template <auto kMember>
HRESULT Thunk(IDispatch& object, std::span<const VARIANT> arguments, VARIANT* result) {
  return Call(kMember, object, arguments, result);
}

}  // namespace dispatch_detail

// A method, or a property that can only be read.
template <auto kMethod>
constexpr DispatchMember Method(DISPID id, std::string_view name) {
  return {id, name, &dispatch_detail::Thunk<kMethod>, nullptr};
}

template <auto kGet, auto kPut>
constexpr DispatchMember Property(DISPID id, std::string_view name) {
  return {id, name, &dispatch_detail::Thunk<kGet>, &dispatch_detail::Thunk<kPut>};
}

// Implements the IDispatch part of `Dual` from `Dual::Type()`. Stands for `Dual` in `Implements`.
template <class Dual>
class IDispatchImpl : public Dual {
 public:
  HRESULT GetIDsOfNames(std::string_view name, DISPID* id) override {
    return Dual::Type().GetIDsOfNames(name, id);
  }
  HRESULT Invoke(DISPID id, InvokeKind kind, std::span<const VARIANT> arguments,
                 VARIANT* result) override {
    return Dual::Type().Invoke(*this, id, kind, arguments, result);
  }
};

}  // namespace plover
