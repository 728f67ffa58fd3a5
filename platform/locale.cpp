#include "platform/locale.h"

#include <langinfo.h>

#include <charconv>
#include <clocale>
#include <cstring>

#include "platform/text.h"

namespace plover {
namespace {

constexpr std::string_view kInvalidDateText = "Invalid DateTime";

// The locale's date format with "%d", "%m" and "%Y" as its only conversions. A locale that spells
// months out or counts years otherwise gets the ISO form, so that every date parses back.
std::string DatePattern() {
  constexpr std::string_view kIso = "%Y-%m-%d";
  constexpr std::pair<std::string_view, std::string_view> kSynonyms[] = {
      {"%-", "%"}, {"%D", "%m/%d/%Y"}, {"%F", kIso}, {"%e", "%d"}, {"%y", "%Y"}};

  std::string pattern = nl_langinfo(D_FMT);
  for (const auto& [from, to] : kSynonyms) pattern = ReplaceAll(pattern, from, to);

  std::string rest = pattern;
  for (const std::string_view conversion : {"%d", "%m", "%Y"}) {
    const size_t at = rest.find(conversion);
    if (at == std::string::npos) return std::string(kIso);
    rest.erase(at, conversion.size());
  }
  return rest.find('%') == std::string::npos ? pattern : std::string(kIso);
}

// Takes a number of `fewest` to `most` digits off the front of the text.
bool TakeNumber(std::string_view& text, size_t fewest, size_t most, int& number) {
  const std::string_view digits =
      text.substr(0, std::min(most, text.find_first_not_of("0123456789")));
  if (digits.size() < fewest) return false;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  text.remove_prefix(digits.size());
  return true;
}

}  // namespace

void AdoptUserLocale() {
  // One by one, so that a locale that is not installed spoils only its own category.
  for (const int category : {LC_CTYPE, LC_COLLATE, LC_TIME, LC_NUMERIC, LC_MONETARY}) {
    std::setlocale(category, "");
  }
}

std::string FormatDate(const std::optional<Date>& date) {
  if (!date) return std::string(kInvalidDateText);
  std::string text = ReplaceAll(DatePattern(), "%Y", PadWithZeros(int{date->year()}, 4));
  text = ReplaceAll(text, "%m", PadWithZeros(unsigned{date->month()}, 2));
  return ReplaceAll(text, "%d", PadWithZeros(unsigned{date->day()}, 2));
}

std::optional<Date> ParseDate(std::string_view text) {
  const std::string pattern = DatePattern();
  int year = 0;
  int month = 0;
  int day = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      if (!text.starts_with(pattern[i])) return std::nullopt;
      text.remove_prefix(1);
      continue;
    }
    const char conversion = pattern[++i];
    const bool taken = conversion == 'Y' ? TakeNumber(text, 4, 4, year)
                                         : TakeNumber(text, 1, 2, conversion == 'm' ? month : day);
    if (!taken) return std::nullopt;
  }
  return text.empty() ? MakeDate(year, month, day) : std::nullopt;
}

std::string CollationKey(std::string_view text) {
  const std::string terminated(text);
  std::string key(std::strxfrm(nullptr, terminated.c_str(), 0) + 1, '\0');
  std::strxfrm(key.data(), terminated.c_str(), key.size());
  // Behind the key's terminator, the text itself tells apart what the locale takes as equal.
  return key.append(text);
}

std::string DecimalSymbol() { return nl_langinfo(RADIXCHAR); }

NegativeFormat NegativeCurrencyFormat() {
  const std::lconv& money = *std::localeconv();
  switch (money.n_sign_posn) {
    case 0:
      return NegativeFormat::kParentheses;
    case 2:
      return NegativeFormat::kTrailingMinus;
    case 3:
    case 4:  // the sign goes with the currency symbol
      return money.n_cs_precedes ? NegativeFormat::kLeadingMinus : NegativeFormat::kTrailingMinus;
    default:
      return NegativeFormat::kLeadingMinus;
  }
}

}  // namespace plover
