#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <span>

namespace plover {

// The mean absolute percentage error of `fitted(period)` over the periods 1..N, in percent.
//
// An actual value of zero has no relative error. It counts as 100, which is 10,000 percent.
template <std::invocable<uint64_t> Model>
double MeanAbsolutePercentageError(std::span<const double> values, Model fitted) {
  constexpr double kErrorOfZero = 100;
  double errors = 0;
  uint64_t period = 0;
  for (const double value : values) {
    ++period;
    errors += value == 0 ? kErrorOfZero : std::abs((value - fitted(period)) / value);
  }
  return errors * 100 / static_cast<double>(values.size());
}

}  // namespace plover
