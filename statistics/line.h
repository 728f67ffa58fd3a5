// Straight lines through a series whose periods are numbered from 1.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace plover {

struct Line {
  double slope = 0;
  double intercept = 0;

  double At(uint64_t period) const { return static_cast<double>(period) * slope + intercept; }
};

// Least squares over the periods 1..N. Fewer than two values determine no line.
std::optional<Line> FitLine(std::span<const double> values);

}  // namespace plover
