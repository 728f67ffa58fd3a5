#include "platform/date_time.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "platform/text.h"

namespace plover {
namespace {

constexpr double kMostSeconds = 35'999'999;

constexpr bool IsClockTime(double seconds) { return seconds >= 0 && seconds <= kMostSeconds; }

// The value of a few digits; -1 when the text holds anything else.
int DigitsValue(std::string_view digits) {
  int value = 0;
  for (const char digit : digits) {
    if (!IsDigit(digit)) return -1;
    value = value * 10 + (digit - '0');
  }
  return value;
}

}  // namespace

std::optional<Date> MakeDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
    return std::nullopt;
  }
  const Date date = std::chrono::year(year) / month / day;
  return date.ok() ? std::optional(date) : std::nullopt;
}

std::optional<Date> ParseDateDigits(std::string_view digits) {
  if (digits.size() != 8) return std::nullopt;
  return MakeDate(DigitsValue(digits.substr(0, 4)), DigitsValue(digits.substr(4, 2)),
                  DigitsValue(digits.substr(6)));
}

std::string FormatDateDigits(Date date) {
  return PadWithZeros(int{date.year()}, 4) + PadWithZeros(unsigned{date.month()}, 2) +
         PadWithZeros(unsigned{date.day()}, 2);
}

ClockTime SplitSeconds(double seconds) {
  if (!IsClockTime(seconds)) return {};
  const auto whole = static_cast<int32_t>(seconds);
  return {whole / 3600, whole / 60 % 60, whole % 60};
}

bool FormatSeconds(double seconds, std::string& text) {
  const ClockTime time = SplitSeconds(seconds);
  text = PadWithZeros(time.hours, 2) + ':' + PadWithZeros(time.minutes, 2) + ':' +
         PadWithZeros(time.seconds, 2);
  return IsClockTime(seconds);
}

std::optional<double> ParseSeconds(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon < 1 || colon > 4 || text.size() != colon + 6 || text[colon + 3] != ':') {
    return std::nullopt;
  }
  const int hours = DigitsValue(text.substr(0, colon));
  const int minutes = DigitsValue(text.substr(colon + 1, 2));
  const int seconds = DigitsValue(text.substr(colon + 4));
  if (std::min({hours, minutes, seconds}) < 0 || minutes > 59 || seconds > 59) return std::nullopt;
  return hours * 3600 + minutes * 60 + seconds;
}

std::string FormatLocalTime(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 128> text{};
  return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

uint32_t GetTickCount() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1'000'000);
}

}  // namespace plover
