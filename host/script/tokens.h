#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/com/hresult.h"

namespace plover::host {

struct Token {
  enum class Kind { kName, kNumber, kText, kSymbol, kEnd };

  Kind kind;
  std::string_view spelling;  // a text with its quotes

  bool IsSymbol(char symbol) const { return kind == Kind::kSymbol && spelling.front() == symbol; }
  // Whatever the case.
  bool IsWord(std::string_view word) const;
  // What a text token stands for.
  std::string Text() const;
};

// Cuts one line into tokens, which point into it. The last is kEnd; a comment gives none. A
// failure sets the error information.
HRESULT Tokenize(std::string_view line, std::vector<Token>* tokens);

}  // namespace plover::host
