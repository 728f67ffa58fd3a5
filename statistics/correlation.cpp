#include "statistics/correlation.h"

#include <algorithm>
#include <cmath>

namespace plover {
namespace {

constexpr size_t TriangleSize(size_t rows) { return rows * (rows + 1) / 2; }

}  // namespace

CorrelationSums::CorrelationSums(size_t variable_count)
    : variables_(variable_count), centred_products_(TriangleSize(variable_count)) {}

void CorrelationSums::Add(std::span<const double> observation) {
  const double share = 1 / static_cast<double>(++count_);
  auto products = centred_products_.begin();
  for (size_t a = 0; a < variables_.size(); ++a) {
    Variable& variable = variables_[a];
    if (count_ == 1) variable.origin = observation[a];
    variable.deviation = observation[a] - variable.origin - variable.mean;
    variable.mean += variable.deviation * share;

    const double from_new_mean = variable.deviation * (1 - share);
    for (size_t b = 0; b <= a; ++b) *products++ += from_new_mean * variables_[b].deviation;
  }
}

std::optional<double> CorrelationSums::Coefficient(size_t a, size_t b) const {
  const long double spread = Spread(a, b);
  if (spread == 0 || !std::isfinite(spread)) return std::nullopt;
  const auto coefficient = static_cast<double>(CentredProducts(a, b) / spread);
  if (std::isnan(coefficient)) return std::nullopt;
  return std::clamp(coefficient, -1.0, 1.0);
}

double CorrelationSums::Denominator(size_t a, size_t b) const {
  return static_cast<double>(count_) * static_cast<double>(Spread(a, b));
}

double CorrelationSums::CentredProducts(size_t a, size_t b) const {
  return centred_products_[TriangleSize(std::max(a, b)) + std::min(a, b)];
}

// In extended precision, where the product neither overflows nor vanishes.
long double CorrelationSums::Spread(size_t a, size_t b) const {
  return std::sqrt(static_cast<long double>(CentredProducts(a, a)) * CentredProducts(b, b));
}

}  // namespace plover
