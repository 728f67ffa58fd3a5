// What follows the user's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/date_time.h"

namespace plover {

// Makes the locale that the environment names the locale of the process. Until then it is "C".
void AdoptUserLocale();

// In the locale's order and with its separators, always with a four-digit year. No date gives
// "Invalid DateTime".
std::string FormatDate(const std::optional<Date>& date);
// Reads what `FormatDate` writes; day and month may have one digit.
std::optional<Date> ParseDate(std::string_view text);

// A text whose byte order is the locale's case-sensitive order. Different texts never share one.
std::string CollationKey(std::string_view text);

std::string DecimalSymbol();

// How the locale marks a negative amount.
enum class NegativeFormat { kLeadingMinus, kTrailingMinus, kParentheses };
NegativeFormat NegativeCurrencyFormat();

}  // namespace plover
