// The rules of a numeric edit box, on its text alone. The decimal symbol is always ".".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/locale.h"
#include "platform/ui/controls.h"

namespace plover {

// What an edit box shows.
struct clEditState {
  std::string text;
  ui::Selection selection{};

  friend bool operator==(const clEditState&, const clEditState&) = default;
};

struct clNumericText {
  size_t decimals = 2;
  bool allow_negative = true;
  NegativeFormat negative_format = NegativeFormat::kLeadingMinus;

  // Digits with at most one decimal symbol and one sign, and blanks around them.
  bool IsValidText(std::string_view text) const;
  // A valid text as the box shows it: without blanks and leading zeros, with all its decimals, and
  // with the sign in its place.
  std::string Tidy(std::string_view text) const;
  std::string Format(double value) const;
  // 0 for a text without digits.
  static double Parse(std::string_view text);

  // What a key makes of a box whose text is tidy or empty. A refused key changes nothing.
  clEditState Type(const clEditState& state, char32_t character, bool overwrite) const;
  clEditState DeleteRange(const clEditState& state, ui::EditKey key) const;

  // The nearest selection that takes in no sign.
  static ui::Selection KeepOffSign(const clEditState& state);
};

}  // namespace plover
