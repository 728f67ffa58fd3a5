// The root interface, and the pointer that owns a reference to an object.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/com/guid.h"
#include "platform/com/hresult.h"

namespace plover {

// In interfaces, a plain interface pointer is borrowed for the call, and a `ComPtr<T>*` receives a
// reference. Only this layer calls the three methods below.
struct IUnknown {
  static constexpr IID kIid = Guid("{AB77C58B-A78D-47AB-8AEE-F3CF017A051F}");

  // Hands out the interface `iid` with a new reference, or null and E_NOINTERFACE.
  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  virtual void AddRef() = 0;
  // Dropping the last reference destroys the object.
  virtual void Release() = 0;

 protected:
  ~IUnknown() = default;
};

// An interface names its base through this, so that `Implements` can answer for the base as well.
template <class BaseInterface>
struct Extends : BaseInterface {
  using Base = BaseInterface;
};

template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  // Takes a reference of its own.
  ComPtr(T* object) : object_(object) {
    if (object_) object_->AddRef();
  }
  template <class U>
  requires std::convertible_to<U*, T*> ComPtr(const ComPtr<U>& other) : ComPtr(other.get()) {}
  ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
  ComPtr(ComPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~ComPtr() {
    if (object_) object_->Release();
  }

  // Fills this pointer from `produce(iid, void**)`, which hands out a counted reference.
  template <class Produce>
  HRESULT Receive(Produce produce) {
    void* object = nullptr;
    const HRESULT status = produce(T::kIid, &object);
    *this = nullptr;
    object_ = static_cast<T*>(object);
    return status;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  friend bool operator==(const ComPtr&, const ComPtr&) = default;

 private:
  T* object_ = nullptr;
};

// Asks `object`, a plain pointer or a ComPtr, for another of its interfaces. E_POINTER for null.
template <class Pointer, class Interface>
HRESULT Query(const Pointer& object, ComPtr<Interface>* answer) {
  if (!object || !answer) return E_POINTER;
  return answer->Receive(
      [&](const IID& iid, void** raw) { return object->QueryInterface(iid, raw); });
}

// The same for an interface that the object need not have: null when it does not answer.
template <class Interface, class Pointer>
ComPtr<Interface> As(const Pointer& object) {
  ComPtr<Interface> answer;
  return Succeeded(Query(object, &answer)) ? answer : nullptr;
}

// The body of a getter: E_POINTER without a place for the value.
template <class Out, class Value>
HRESULT CopyOut(Out* out, Value&& value) {
  if (!out) return E_POINTER;
  *out = std::forward<Value>(value);
  return S_OK;
}

// The body of a setter.
template <class Member, class Value>
HRESULT CopyIn(Member& member, Value&& value) {
  member = std::forward<Value>(value);
  return S_OK;
}

}  // namespace plover
