// The multiplicative model of a seasonal series: a straight line times a seasonal index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "statistics/line.h"

namespace plover {

struct clSeasonalFit {
  Line deseasonalised;
  Line raw;  // through the values as they are
  double mape = 0;
  std::vector<double> seasonal_indices;  // the first is that of period 1

  // The fitted value of a period, which behind the series is its forecast.
  double At(uint64_t period) const {
    return deseasonalised.At(period) * seasonal_indices[(period - 1) % seasonal_indices.size()];
  }
};

// One index for each period of the season; they average 1. Empty unless the values make up at
// least two seasons, and only whole ones.
std::vector<double> ComputeSeasonalIndices(std::span<const double> values, size_t season_length);

// Completes the model for the given indices. Nothing without indices, or for a single value.
std::optional<clSeasonalFit> ComputeDeseasonalisedTrend(std::span<const double> values,
                                                        std::vector<double> seasonal_indices);

}  // namespace plover
