#include "dialogs/numeric_text.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace plover {
namespace {

constexpr char kPoint = '.';
constexpr size_t kMaxCharacters = 259;
constexpr std::string_view kSigns = "-()";
constexpr size_t npos = std::string_view::npos;

size_t LeadingSignLength(std::string_view text) {
  return text.starts_with('-') || text.starts_with('(') ? 1 : 0;
}

size_t TrailingSignLength(std::string_view text) {
  return text.size() > 1 && (text.ends_with('-') || text.ends_with(')')) ? 1 : 0;
}

// The content of a box taken apart, so that the digits can be edited without regard to the sign.
struct clNumber {
  explicit clNumber(const clEditState& state)
      : digits(state.text), negative(digits.find_first_of(kSigns) != npos) {
    std::erase_if(digits, [](char c) { return c != kPoint && !IsDigit(c); });
    const ui::Selection inside = clNumericText::KeepOffSign(state);
    start = std::min(inside.anchor, inside.caret) - LeadingSignLength(state.text);
    end = std::max(inside.anchor, inside.caret) - LeadingSignLength(state.text);
  }

  // With the caret at `start`.
  clEditState Joined(NegativeFormat format) const {
    const auto with = [&](const std::string& before, std::string_view after) {
      const size_t caret = before.size() + start;
      return clEditState{(before + digits).append(after), {caret, caret}};
    };
    if (!negative || digits.empty()) return with("", "");
    if (format == NegativeFormat::kParentheses) return with("(", ")");
    return format == NegativeFormat::kLeadingMinus ? with("-", "") : with("", "-");
  }

  // Where the integer part ends. Without decimals, a pasted point is a character like any other.
  size_t IntegerLength(size_t decimals) const {
    return decimals > 0 ? std::min(digits.find(kPoint), digits.size()) : digits.size();
  }

  // Zero carries no sign.
  void ToggleSign() { negative = !negative && digits.find_first_of("123456789") != npos; }

  void PadDecimals(size_t decimals) {
    if (decimals == 0 || digits.empty()) return;
    if (digits.find(kPoint) == npos) digits += kPoint;
    digits.resize(std::max(digits.size(), digits.find(kPoint) + 1 + decimals), '0');
  }

  void StripLeadingZeros() {
    while (digits.size() > 1 && digits[0] == '0' && digits[1] != kPoint) {
      digits.erase(0, 1);
      if (start > 0) --start;
    }
  }

  // False when there is no place for the digit.
  bool InsertDigit(char digit, size_t decimals, bool overwrite) {
    if (start == end) {
      const size_t integer_length = IntegerLength(decimals);
      if (overwrite && start == integer_length && start < digits.size()) ++start;
      const bool in_decimals = start > integer_length;
      const bool replaces = (in_decimals || overwrite) && start < digits.size();
      if (!replaces && (in_decimals || integer_length >= kMaxCharacters)) return false;
      end = replaces ? start + 1 : start;
    }
    digits.replace(start, end - start, 1, digit);
    ++start;
    return true;
  }

  void SelectNeighbour(ui::EditKey key) {
    if (key == ui::EditKey::kBackspace && start > 0) --start;
    if (key == ui::EditKey::kDelete && end < digits.size()) ++end;
  }

  // Integer digits vanish, decimals turn into zeros, and the point stays.
  void EraseSelection(size_t decimals) {
    const size_t integer_length = IntegerLength(decimals);
    for (size_t i = std::max(start, integer_length + 1); i < end; ++i) digits[i] = '0';
    if (start < integer_length) digits.erase(start, std::min(end, integer_length) - start);
    if (decimals > 0 && digits.starts_with(kPoint)) {
      digits.insert(0, 1, '0');
      ++start;
    }
  }

  std::string digits;  // and the point
  bool negative;
  size_t start;  // of the selection, within the digits
  size_t end;
};

bool HasSelection(const clEditState& state) {
  return state.selection.anchor != state.selection.caret;
}

bool SelectsAll(const clEditState& state) {
  const auto [start, end] = std::minmax(state.selection.anchor, state.selection.caret);
  return start == 0 && end == state.text.size();
}

bool IsBehindTrailingSign(const clEditState& state) {
  return !HasSelection(state) && state.selection.caret == state.text.size() &&
         TrailingSignLength(state.text) > 0;
}

bool TakeOut(std::string& text, char character) {
  const size_t at = text.find(character);
  if (at != npos) text.erase(at, 1);
  return at != npos;
}

}  // namespace

bool clNumericText::IsValidText(std::string_view text) const {
  if (text.size() > kMaxCharacters) return false;
  std::string rest(text);
  const bool parenthesis = TakeOut(rest, '(');
  if (parenthesis && !TakeOut(rest, ')')) return false;
  const bool negative = parenthesis || TakeOut(rest, '-');
  if (negative && !allow_negative) return false;
  rest = std::string(Trim(rest));
  if (rest.empty()) return false;
  TakeOut(rest, kPoint);
  return std::ranges::all_of(rest, IsDigit);
}

std::string clNumericText::Tidy(std::string_view text) const {
  clNumber number({std::string(text)});
  number.PadDecimals(decimals);
  number.StripLeadingZeros();
  return number.Joined(negative_format).text;
}

std::string clNumericText::Format(double value) const {
  if (!std::isfinite(value)) return {};
  return Tidy(FormatNumber(value, static_cast<int>(decimals)));
}

double clNumericText::Parse(std::string_view text) {
  const clNumber number({std::string(text)});
  const double size = ParseNumber(number.digits).value_or(0);
  return number.negative ? -size : size;
}

clEditState clNumericText::Type(const clEditState& state, char32_t character,
                                bool overwrite) const {
  clNumber number(state);
  if (IsDigit(character)) {
    if (IsBehindTrailingSign(state)) return state;
    if (!number.InsertDigit(static_cast<char>(character), decimals, overwrite)) return state;
    if (SelectsAll(state)) number.negative = false;
    number.StripLeadingZeros();
    number.PadDecimals(decimals);
  } else if (character == '-' && allow_negative) {
    number.ToggleSign();
  } else if (character == kPoint && decimals > 0 && number.digits.find(kPoint) != npos) {
    number.start = number.IntegerLength(decimals) + 1;
  } else {
    return state;
  }
  return number.Joined(negative_format);
}

clEditState clNumericText::DeleteRange(const clEditState& state, ui::EditKey key) const {
  if (SelectsAll(state)) return {};
  clNumber number(state);
  if (key == ui::EditKey::kBackspace && IsBehindTrailingSign(state)) {
    number.negative = state.text.ends_with(')');  // a minus goes, a parenthesis is stepped over
  } else if (!HasSelection(state) && state.selection == KeepOffSign(state)) {
    number.SelectNeighbour(key);
  }
  number.EraseSelection(decimals);
  number.PadDecimals(decimals);
  return number.Joined(negative_format);
}

ui::Selection clNumericText::KeepOffSign(const clEditState& state) {
  const size_t first = LeadingSignLength(state.text);
  const size_t last = state.text.size() - TrailingSignLength(state.text);
  return {std::clamp(state.selection.anchor, first, last),
          std::clamp(state.selection.caret, first, last)};
}

}  // namespace plover
