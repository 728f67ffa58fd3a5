#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "statistics/line.h"

namespace plover {

struct clTrendFit {
  Line trend;
  Line forecast;
  double mape = 0;  // of the trend line
};

// The trend line through all values, and the forecast line through the first `forecast_basis` of
// them; that one is all zero when they are fewer than two. Nothing for fewer than two values.
std::optional<clTrendFit> ComputeTrendLine(std::span<const double> values, size_t forecast_basis);

}  // namespace plover
