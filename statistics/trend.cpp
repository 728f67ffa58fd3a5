#include "statistics/trend.h"

#include "statistics/mape.h"

namespace plover {

std::optional<clTrendFit> ComputeTrendLine(std::span<const double> values, size_t forecast_basis) {
  const std::optional<Line> trend = FitLine(values);
  if (!trend) return std::nullopt;
  return clTrendFit{
      .trend = *trend,
      .forecast = forecast_basis >= values.size()
                      ? *trend
                      : FitLine(values.first(forecast_basis)).value_or(Line{}),
      .mape = MeanAbsolutePercentageError(values, [&](uint64_t x) { return trend->At(x); }),
  };
}

}  // namespace plover
