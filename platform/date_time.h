// Dates and times in their locale-free forms, and the clocks.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plover {

using Date = std::chrono::year_month_day;

// Nothing unless the three numbers are a day of the years 1 to 9999.
std::optional<Date> MakeDate(int year, int month, int day);

// The eight digits YYYYMMDD in which records hold a date.
std::optional<Date> ParseDateDigits(std::string_view digits);
std::string FormatDateDigits(Date date);

struct ClockTime {
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;
};

// The whole seconds of 0 to 9999:59:59; all zero outside that range.
ClockTime SplitSeconds(double seconds);
// "HH:MM:SS". Outside the range of `SplitSeconds` it gives "00:00:00" and false.
bool FormatSeconds(double seconds, std::string& text);
// Reads "H:MM:SS" with one to four digits for the hours.
std::optional<double> ParseSeconds(std::string_view text);

// The local time now, in a strftime format.
std::string FormatLocalTime(const char* format);

// Milliseconds since some fixed moment, wrapping round. Cheap enough to ask for every record.
uint32_t GetTickCount();

}  // namespace plover
