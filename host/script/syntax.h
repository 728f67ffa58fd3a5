// A script as the parser hands it to the runner.
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "platform/com/variant.h"

namespace plover::host {

struct Expression;

struct Variable {
  std::string name;
};

// object.member(arguments)
struct MemberCall {
  Variable object;
  std::string member;
  std::vector<Expression> arguments;
};

// part & part & ...
struct Concatenation {
  std::vector<Expression> parts;
};

struct Expression {
  std::variant<VARIANT, Variable, MemberCall, Concatenation> form;
};

// [Set] variable = value
struct Assignment {
  Variable target;
  Expression value;
  bool needs_object;
};

// object.member = value; the value is the only argument.
struct PropertyAssignment {
  MemberCall call;
};

struct ScriptStatement {
  using Form = std::variant<Assignment, PropertyAssignment, MemberCall>;

  size_t line;  // from 1
  Form form;
};

using Script = std::vector<ScriptStatement>;

}  // namespace plover::host
