/*
 * Checks the text that labels each period of a time axis. Periods count from 1, so period n lies n
 * - 1 increments after the start, and calendar and clock units wrap round.
 */
#include "statistics/period_labels.h"

#include <gtest/gtest.h>

namespace plover {
namespace {

using enum enCALENDAR;
using enum enCLOCK;

const QuarterNames kQuarters{"Q1", "Q2", "Q3", "Q4"};

TimeAxis On(enCALENDAR unit, int32_t start, uint32_t increment) {
  return {.scale = enTIMESCALE::Calendar, .calendar = unit, .start = start, .increment = increment};
}

TimeAxis On(enCLOCK unit, int32_t start, uint32_t increment) {
  return {.scale = enTIMESCALE::Clock, .clock = unit, .start = start, .increment = increment};
}

TEST(PeriodLabels, FollowTheirScale) {
  // Without a scale the numbers run on, even if a calendar unit is set. Days follow real months:
  // 31 and 15 days more is 15, and another 15 passes a February of 28 days to reach 02. Minutes
  // and seconds run from 1 to 60, and an unknown unit just counts.
  const std::pair<TimeAxis, const char*> cases[] = {
      {{.calendar = Month, .start = 11, .increment = 3}, "11 14 17 "},
      {On(CAL_Day, 30, 1), "30 31 01 "},
      {On(CAL_Day, 31, 15), "31 15 02 "},
      {On(Month, 11, 1), "11 12 1 "},
      {On(Month4Weeks, 12, 1), "12 13 1 "},
      {On(Quarter, 4, 1), "Q4 Q1 Q2 "},
      {On(Year, 1999, 2), "1999 2001 2003 "},
      {On(Hour, 23, 2), "23 1 3 "},
      {On(Minute, 59, 1), "59 60 1 "},
      {On(Second, 60, 60), "60 60 60 "},
      {On(static_cast<enCALENDAR>(9), -1, 1), "-1 0 1 "},
  };
  for (const auto& [axis, expected] : cases) {
    std::string labels;
    for (const uint64_t period : {1, 2, 3}) labels += PeriodLabel(axis, period, kQuarters) + ' ';
    EXPECT_EQ(labels, expected);
  }
}

TEST(PeriodLabels, DoNotOverflowAtTheFarthestForecast) {
  // The first label is 65,536 + 131,071 * 65,536 = 8,589,934,592, which does not fit into 32 bits.
  constexpr uint64_t kLastPeriod = 131'072;
  EXPECT_EQ(PeriodLabel({.start = 65'536, .increment = 65'536}, kLastPeriod, kQuarters),
            "8589934592");
  EXPECT_EQ(PeriodLabel(On(CAL_Day, 1, 65'536), kLastPeriod, kQuarters), "06");
}

}  // namespace
}  // namespace plover
