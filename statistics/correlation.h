#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace plover {

// Pearson's coefficients of several variables, in one pass and without keeping their values.
//
// Raw sums of squares cancel: they can put a coefficient above 1, or give a constant one. So each
// variable is taken relative to its first value, which makes a constant exactly zero, and the sums
// are kept centred by Welford's update.
class CorrelationSums {
 public:
  explicit CorrelationSums(size_t variable_count);

  // Adds one value for each variable.
  void Add(std::span<const double> observation);

  // Within [-1, 1]. Nothing when a variable is constant or the sums have overflowed.
  std::optional<double> Coefficient(size_t a, size_t b) const;

  // The denominator of the coefficient's textbook form: sqrt((n Saa - Sa Sa) (n Sbb - Sb Sb)).
  double Denominator(size_t a, size_t b) const;

 private:
  struct Variable {
    double origin = 0;
    double mean = 0;       // relative to the origin
    double deviation = 0;  // of the latest value from the mean before it
  };

  double CentredProducts(size_t a, size_t b) const;
  long double Spread(size_t a, size_t b) const;

  uint64_t count_ = 0;
  std::vector<Variable> variables_;
  std::vector<double> centred_products_;  // the lower triangle, row by row
};

}  // namespace plover
