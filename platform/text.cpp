#include "platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>

namespace plover {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMalformed = 0xFFFFFFFF;

// Holds any double without exponent: up to 309 digits before the point, or 324 behind it.
using NumberBuffer = std::array<char, 700>;

constexpr bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
constexpr bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead > 0xF4) return kMalformed;

  constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
  const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t character = lead & (0x3F >> following);
  for (size_t i = 0; i < following; ++i) {
    if (text.empty() || !IsContinuation(text.front())) return kMalformed;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool valid =
      character >= kSmallest[following] && character <= 0x10FFFF && !IsSurrogate(character);
  return valid ? character : kMalformed;
}

char32_t TakeCharacterOrReplacement(std::string_view& text) {
  const char32_t character = TakeCharacter(text);
  return character == kMalformed ? kReplacement : character;
}

void AppendUtf8(char32_t character, std::string& text) {
  if (character < 0x80) {
    text += static_cast<char>(character);
    return;
  }
  const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  text += static_cast<char>(0xFF80 >> following | character >> (6 * following));
  for (int i = following - 1; i >= 0; --i) {
    text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
  }
}

// The character classes of all of Unicode, whatever the user's locale is.
locale_t UnicodeLocale() {
  static const locale_t locale = [] {
    const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  return locale;
}

char32_t UpperCase(char32_t character) {
  if (character >= 0x80) return towupper_l(character, UnicodeLocale());
  return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

template <class Replacement>
std::string ReplaceControls(std::string_view text, std::string_view kept, Replacement replacement) {
  std::string replaced;
  for (std::string_view rest = text; !rest.empty();) {
    const char* const start = rest.data();
    const char32_t character = TakeCharacter(rest);
    if (!IsControl(character) || kept.find(*start) != std::string_view::npos) continue;
    replaced.append(text.data(), start) += replacement(character);
    text = rest;
  }
  replaced += text;
  return replaced;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  while (!text.empty()) {
    const char32_t character = TakeCharacterOrReplacement(text);
    if (character < 0x10000) {
      units += static_cast<char16_t>(character);
    } else {
      units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
    }
  }
  return units;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t character = text[i];
    const bool is_pair =
        (character & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00;
    if (is_pair) character = 0x10000 + ((character & 0x3FF) << 10 | (text[++i] & 0x3FF));
    AppendUtf8(IsSurrogate(character) ? kReplacement : character, bytes);
  }
  return bytes;
}

std::u32string CodePoints(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacterOrReplacement(text);
  return characters;
}

std::string FromCodePoints(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) AppendUtf8(character, text);
  return text;
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    if (TakeCharacter(text) == kMalformed) return false;
  }
  return true;
}

size_t CountCharacters(std::string_view text) {
  return text.size() - static_cast<size_t>(std::ranges::count_if(text, IsContinuation));
}

bool IsLetter(char32_t character) { return iswalpha_l(character, UnicodeLocale()) != 0; }

bool IsNameByte(unsigned char byte) {
  return byte >= 0x80 || byte == '_' || IsDigit(byte) || IsLetter(byte);
}

std::string ToUpper(std::string_view text) {
  std::string upper;
  while (!text.empty()) AppendUtf8(UpperCase(TakeCharacterOrReplacement(text)), upper);
  return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty()) {
    if (UpperCase(TakeCharacterOrReplacement(a)) != UpperCase(TakeCharacterOrReplacement(b))) {
      return false;
    }
  }
  return a.empty() && b.empty();
}

std::string_view Trim(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
  std::string joined;
  for (const std::string& part : parts) {
    if (&part != parts.data()) joined += separator;
    joined += part;
  }
  return joined;
}

std::string Quote(std::string_view text) { return '"' + ReplaceAll(text, "\"", "\"\"") + '"'; }

std::string Printable(std::string_view text, std::string_view kept) {
  return ReplaceControls(text, kept, [](char32_t) { return ' '; });
}

std::string SpellOutControls(std::string_view script, std::string_view kept) {
  return ReplaceControls(
      script, kept, [](uint32_t code) { return "\" & Chr(" + std::to_string(code) + ") & \""; });
}

std::optional<double> ParseNumber(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string FormatNumber(double value) {
  NumberBuffer buffer;
  return {buffer.data(),
          std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr};
}

std::string FormatNumber(double value, int decimals) {
  NumberBuffer buffer;
  const auto written = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed,
                                     std::clamp(decimals, 0, 324));
  std::string_view text(buffer.data(), written.ptr);
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string_view::npos) {
    text.remove_prefix(1);
  }
  return std::string(text);
}

std::string PadWithZeros(int64_t number, size_t width) {
  const std::string digits = std::to_string(number);
  return std::string(width - std::min(width, digits.size()), '0').append(digits);
}

LeadingInteger::LeadingInteger(std::string_view text) {
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\n\v\f\r")));
  const bool minus = text.starts_with('-');
  if (minus || text.starts_with('+')) text.remove_prefix(1);
  while (text.starts_with('0')) text.remove_prefix(1);
  digits_ = text.substr(0, text.find_first_not_of("0123456789"));
  negative_ = minus && !digits_.empty();
}

std::string LeadingInteger::ToString() const {
  if (digits_.empty()) return "0";
  return negative_ ? '-' + digits_ : digits_;
}

std::strong_ordering operator<=>(const LeadingInteger& a, const LeadingInteger& b) {
  if (a.negative_ != b.negative_) return b.negative_ <=> a.negative_;
  const auto magnitude = [](const LeadingInteger& number) {
    return std::pair(number.digits_.size(), std::string_view(number.digits_));
  };
  return a.negative_ ? magnitude(b) <=> magnitude(a) : magnitude(a) <=> magnitude(b);
}

}  // namespace plover
