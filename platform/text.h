// UTF-8 text, and numbers as text. Nothing here depends on the user's locale.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace plover {

// Malformed input turns into replacement characters.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
std::u32string CodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view characters);

bool IsValidUtf8(std::string_view text);
size_t CountCharacters(std::string_view text);

// Letters of any script count.
bool IsLetter(char32_t character);
constexpr bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }
// For scanning a name byte by byte. Every byte outside ASCII counts, so a name may hold any letter.
bool IsNameByte(unsigned char byte);

std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Without the blanks at both ends.
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string Join(std::span<const std::string> parts, std::string_view separator);
// In double quotes, with those inside doubled.
std::string Quote(std::string_view text);

// Control characters are U+0000 to U+001F and U+007F to U+009F. They can break a line or steer a
// terminal. The functions below replace all of them but those in `kept`.
inline constexpr std::string_view kLineBreakAndTab = "\n\t";
constexpr bool IsControl(char32_t character) {
  return character < ' ' || (character >= 0x7F && character <= 0x9F);
}
// With a blank for each.
std::string Printable(std::string_view text, std::string_view kept = {});
// For those within the quotes of a script: each is joined in as `Chr(n)`.
std::string SpellOutControls(std::string_view script, std::string_view kept = {});

// The whole text as a finite number with a decimal point.
std::optional<double> ParseNumber(std::string_view text);
// The shortest text without exponent that reads back as the same number.
std::string FormatNumber(double value);
// Rounded to `decimals` places. What rounds to zero has no sign.
std::string FormatNumber(double value, int decimals);
// A number that is not negative, with at least `width` digits.
std::string PadWithZeros(int64_t number, size_t width);

// The whole number that a text starts with, of any length; 0 when it starts with none.
class LeadingInteger {
 public:
  explicit LeadingInteger(std::string_view text);

  std::string ToString() const;

  friend bool operator==(const LeadingInteger&, const LeadingInteger&) = default;
  friend std::strong_ordering operator<=>(const LeadingInteger& a, const LeadingInteger& b);

 private:
  bool negative_ = false;
  std::string digits_;  // without leading zeros; empty for 0
};

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// A hash map that is searched by string_view, without making a string.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

}  // namespace plover
