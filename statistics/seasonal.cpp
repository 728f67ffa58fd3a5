#include "statistics/seasonal.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "statistics/mape.h"

namespace plover {
namespace {

// The logarithm, continued so that zero and negative values do not end the analysis.
double SignedLog(double value) {
  if (value > 0) return std::log(value);
  return value < 0 ? -std::log(-value) : 0;
}

// The N - L averages that are centred on the periods from L / 2 + 1 on. An even window has no
// middle, so two neighbouring ones are averaged. An odd season leaves its last window out, which
// gives every period of the season the same number of averages.
//
// The window slides, so a long season costs no more than a short one. Its sum is kept in extended
// precision against the rounding that sliding would pile up.
std::vector<double> CentredMovingAverages(std::span<const double> values, size_t length) {
  std::vector<double> averages(values.size() - length);
  const auto first_window = values.first(length);
  long double window = std::accumulate(first_window.begin(), first_window.end(), 0.0L);
  for (size_t k = 0; k < averages.size(); ++k) {
    const long double next_window = window - values[k] + values[k + length];
    const long double centred = length % 2 == 0 ? (window + next_window) / 2 : window;
    averages[k] = static_cast<double>(centred / length);
    window = next_window;
  }
  return averages;
}

}  // namespace

// Classical decomposition of the logarithms: an index is the mean distance of its periods from the
// moving average, turned back into a factor.
std::vector<double> ComputeSeasonalIndices(std::span<const double> values, size_t season_length) {
  if (season_length == 0 || values.size() % season_length != 0) return {};
  const size_t seasons = values.size() / season_length;
  if (seasons < 2) return {};

  std::vector<double> logs(values.size());
  std::ranges::transform(values, logs.begin(), SignedLog);
  const std::vector<double> averages = CentredMovingAverages(logs, season_length);

  std::vector<double> indices(season_length);
  for (size_t k = 0; k < averages.size(); ++k) {
    const size_t centre = k + season_length / 2;
    indices[centre % season_length] += logs[centre] - averages[k];
  }
  for (double& index : indices) index = std::exp(index / static_cast<double>(seasons - 1));

  const double mean =
      std::accumulate(indices.begin(), indices.end(), 0.0) / static_cast<double>(season_length);
  for (double& index : indices) index /= mean;
  return indices;
}

std::optional<clSeasonalFit> ComputeDeseasonalisedTrend(std::span<const double> values,
                                                        std::vector<double> seasonal_indices) {
  if (seasonal_indices.empty()) return std::nullopt;
  std::vector<double> deseasonalised(values.size());
  for (size_t t = 0; t < values.size(); ++t) {
    deseasonalised[t] = values[t] / seasonal_indices[t % seasonal_indices.size()];
  }
  const std::optional<Line> line = FitLine(deseasonalised);
  const std::optional<Line> raw_line = FitLine(values);
  if (!line || !raw_line) return std::nullopt;

  clSeasonalFit fit{
      .deseasonalised = *line, .raw = *raw_line, .seasonal_indices = std::move(seasonal_indices)};
  fit.mape = MeanAbsolutePercentageError(values, [&](uint64_t period) { return fit.At(period); });
  return fit;
}

}  // namespace plover
