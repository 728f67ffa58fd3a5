#include "statistics/line.h"

#include <numeric>

namespace plover {

// Sums products of centred values: raw sums would cancel for large values that vary little.
std::optional<Line> FitLine(std::span<const double> values) {
  if (values.size() < 2) return std::nullopt;
  const auto n = static_cast<double>(values.size());
  const double mean_period = (n + 1) / 2;
  const double mean_value = std::accumulate(values.begin(), values.end(), 0.0) / n;

  double products = 0;
  double period = 0;
  for (const double value : values) products += (++period - mean_period) * (value - mean_value);

  const double period_squares = n * (n * n - 1) / 12;
  const double slope = products / period_squares;
  return Line{slope, mean_value - mean_period * slope};
}

}  // namespace plover
