#include "statistics/period_labels.h"

#include <chrono>

namespace plover {
namespace {

// Maps any number onto 1..cycle.
int64_t Wrap(int64_t number, int64_t cycle) { return ((number - 1) % cycle + cycle) % cycle + 1; }

// `day` is 1 for the first of January 2005.
std::string DayOfMonth(int64_t day) {
  using std::chrono::days, std::chrono::January, std::chrono::sys_days, std::chrono::year;
  // The calendar repeats every 400 years, so even the farthest day is one that a date can hold.
  constexpr int64_t kDaysIn400Years = 146'097;
  const std::chrono::year_month_day date(sys_days(year(2005) / January / 1) +
                                         days(Wrap(day, kDaysIn400Years) - 1));
  const unsigned day_of_month{date.day()};
  return (day_of_month < 10 ? "0" : "") + std::to_string(day_of_month);
}

}  // namespace

int32_t TimeAxis::Cycle() const {
  if (Counts(enCALENDAR::Month)) return 12;
  if (Counts(enCALENDAR::Month4Weeks)) return 13;
  if (Counts(enCALENDAR::Quarter)) return 4;
  if (Counts(enCLOCK::Hour)) return 24;
  if (Counts(enCLOCK::Minute) || Counts(enCLOCK::Second)) return 60;
  return 0;
}

std::string PeriodLabel(const TimeAxis& axis, uint64_t period, const QuarterNames& quarter_names) {
  int64_t number = axis.start + static_cast<int64_t>((period - 1) * axis.increment);
  if (const int32_t cycle = axis.Cycle(); cycle != 0) number = Wrap(number, cycle);

  if (axis.Counts(enCALENDAR::CAL_Day)) return DayOfMonth(number);
  if (axis.Counts(enCALENDAR::Quarter)) return quarter_names[static_cast<size_t>(number - 1)];
  return std::to_string(number);
}

}  // namespace plover
