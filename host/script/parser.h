// The statements that tasks record, one on a line. Names and keywords ignore case.
//
//   statement  = ["Set"] name "=" value | member "=" value
//              | member [arguments | "(" [arguments] ")"]
//   member     = name "." name
//   arguments  = value {"," value}
//   value      = term {"&" term}
//   term       = text | ["-"] digits | "TRUE" | "FALSE" | "Chr(" digits ")" | name
//              | member ["(" [arguments] ")"]
//
// A "'" outside a text starts a comment.
#pragma once

#include <string_view>

#include "host/script/syntax.h"

namespace plover::host {

// A failure sets the error information to "line <number>: <fault>".
HRESULT ParseScript(std::string_view source, Script* script);

}  // namespace plover::host
