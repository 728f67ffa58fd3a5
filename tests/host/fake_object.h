/*
 * Lets a test play any automation object with one function: a name is looked up first, and the id
 * it receives leads Invoke back to that name.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/com/dispatch.h"
#include "platform/com/object.h"

namespace plover::test {

// The arguments are only a view, so a function that keeps them must copy them.
struct DispatchCall {
  std::string member;
  InvokeKind kind;
  std::span<const VARIANT> arguments;
};

// An object with a member of every name, all served by one function.
class FakeObject : public Implements<IDispatch> {
 public:
  using Serve = std::function<HRESULT(const DispatchCall& call, VARIANT& result)>;

  explicit FakeObject(Serve serve) : serve_(std::move(serve)) {}

  HRESULT GetIDsOfNames(std::string_view name, DISPID* id) override {
    // Ids count up from 0, and a repeated name gets a new one.
    names_.emplace_back(name);
    return CopyOut(id, names_.size() - 1);
  }

  HRESULT Invoke(DISPID id, InvokeKind kind, std::span<const VARIANT> arguments,
                 VARIANT* result) override {
    VARIANT unused;
    return serve_({names_.at(id), kind, arguments}, result ? *result : unused);
  }

 private:
  Serve serve_;
  std::vector<std::string> names_;
};

}  // namespace plover::test
