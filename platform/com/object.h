// Turns a class into an object with reference counting and `QueryInterface`.
//
//   class Counter : public Implements<ICounter, IPersistStream> { ... };
//   ComPtr<Counter> counter = MakeObject<Counter>(arguments);
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/com/unknown.h"

namespace plover {

// Live objects and server locks. Hidden, so that every library counts its own.
[[gnu::visibility("hidden")]] inline int32_t module_lock_count = 0;

// In a class whose bases each bring an IUnknown of their own, makes these one.
#define PLOVER_ONE_IDENTITY                                           \
  HRESULT QueryInterface(const IID& iid, void** object) override = 0; \
  void AddRef() override = 0;                                         \
  void Release() override = 0

// The interfaces that a class answers, exactly. `Primary` is the object's identity and the way to
// any listed interface that the class inherits more than once.
template <class Primary, class... Others>
struct InterfaceList {
  template <class Class>
  static void* Find(Class* object, const IID& iid) {
    void* found = nullptr;
    (Match<IUnknown>(object, iid, found) || Match<Primary>(object, iid, found) ||
     (Match<Others>(object, iid, found) || ...));
    return found;
  }

 private:
  template <class Interface, class Class>
  static bool Match(Class* object, const IID& iid, void*& found) {
    if (iid != Interface::kIid) return false;
    using Way = std::conditional_t<std::derived_from<Primary, Interface>, Primary, Interface>;
    found = static_cast<Interface*>(static_cast<Way*>(object));
    return true;
  }
};

// The base of a class that answers the given interfaces and all that they extend.
template <class... Implemented>
class Implements : public Implemented... {
 public:
  PLOVER_ONE_IDENTITY;

  struct Interfaces {
    static void* Find(Implements* object, const IID& iid) {
      void* found = nullptr;
      ((found = FindIn<Implemented>(object, iid)) || ...);
      return found;
    }
  };

 private:
  template <class Interface>
  static void* FindIn(Interface* object, const IID& iid) {
    if (iid == Interface::kIid) return object;
    if constexpr (std::is_same_v<Interface, IUnknown>) {
      return nullptr;
    } else {
      return FindIn<typename Interface::Base>(object, iid);
    }
  }
};

// Completes `Class`, whose member type `Interfaces` says what it answers. A `FinalRelease()` of
// the class runs before its destruction, while its virtual methods still work.
template <class Class>
class ComObject final : public Class {
 public:
  template <class... Arguments>
  explicit ComObject(Arguments&&... arguments) : Class(std::forward<Arguments>(arguments)...) {
    ++module_lock_count;
  }
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = Class::Interfaces::Find(static_cast<Class*>(this), iid);
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }

  void AddRef() override { ++references_; }

  void Release() override {
    if (--references_ > 0) return;
    references_ = 1;  // references taken while closing must not destroy the object again
    if constexpr (requires { this->FinalRelease(); }) this->FinalRelease();
    delete this;
  }

 private:
  ~ComObject() { --module_lock_count; }

  uint32_t references_ = 0;
};

template <class Class, class... Arguments>
ComPtr<Class> MakeObject(Arguments&&... arguments) {
  return new ComObject<Class>(std::forward<Arguments>(arguments)...);
}

// As `MakeObject`, followed by the class's `HRESULT FinalConstruct()` when it has one.
template <class Class, class... Arguments>
HRESULT CreateObject(ComPtr<Class>* object, Arguments&&... arguments) {
  ComPtr<Class> made = MakeObject<Class>(std::forward<Arguments>(arguments)...);
  if constexpr (requires { made->FinalConstruct(); }) RETURN_IF_FAILED(made->FinalConstruct());
  return CopyOut(object, std::move(made));
}

}  // namespace plover
