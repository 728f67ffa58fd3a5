// How the periods of a series are named.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace plover {

// Scripts and streams hold these as numbers, and may hold others: such periods are just counted.
enum class enTIMESCALE : int32_t { Index, Calendar, Clock };
enum class enCALENDAR : int32_t { CAL_Day, Month, Month4Weeks, Quarter, Year };
enum class enCLOCK : int32_t { Hour, Minute, Second };

struct TimeAxis {
  enTIMESCALE scale = enTIMESCALE::Index;
  enCALENDAR calendar = enCALENDAR::CAL_Day;  // counts on the calendar scale only
  enCLOCK clock = enCLOCK::Hour;              // counts on the clock scale only
  int32_t start = 1;
  uint32_t increment = 1;

  bool Counts(enCALENDAR unit) const { return scale == enTIMESCALE::Calendar && calendar == unit; }
  bool Counts(enCLOCK unit) const { return scale == enTIMESCALE::Clock && clock == unit; }

  // The number after which the labels start again at 1; 0 where no fixed number does.
  int32_t Cycle() const;
};

using QuarterNames = std::array<std::string, 4>;

// The label of a period, counted from 1. Days are days of the month, from January 2005 on.
std::string PeriodLabel(const TimeAxis& axis, uint64_t period, const QuarterNames& quarter_names);

}  // namespace plover
