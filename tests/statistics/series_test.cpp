/*
 * Checks the straight-line fit and the seasonal fit of a series, with their forecasts and their
 * mean percentage error. Positions count from 1. The seasonal path first finds one index for each
 * place in the season, then fits a line to the values without the season, and a forecast
 * multiplies that line by the index again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "statistics/seasonal.h"
#include "statistics/trend.h"

namespace plover {
namespace {

using testing::DoubleNear;
using testing::Pointwise;
using Values = std::vector<double>;

constexpr double kSixDecimals = 1e-6;

// `value()` throws when there is no fit, so this suits only series that are expected to have one.
clSeasonalFit FitSeasons(const Values& values, size_t season_length) {
  return ComputeDeseasonalisedTrend(values, ComputeSeasonalIndices(values, season_length)).value();
}

TEST(Trend, TheForecastLineIsDrawnFromTheFirstPeriodsOnly) {
  const Values values{1, 2, 4, 8};
  // A basis below 2 gives a zero line, and 2 uses the points 1 and 2 alone. A basis of 9 is cut
  // down to the four values there are.
  const std::pair<size_t, Line> cases[] = {
      {0, {0, 0}}, {1, {0, 0}}, {2, {1, 0}}, {4, {2.3, -2}}, {9, {2.3, -2}}};
  for (const auto& [basis, forecast] : cases) {
    const clTrendFit fit = ComputeTrendLine(values, basis).value();
    EXPECT_DOUBLE_EQ(fit.trend.slope, 2.3);
    EXPECT_DOUBLE_EQ(fit.trend.intercept, -2);
    EXPECT_DOUBLE_EQ(fit.forecast.slope, forecast.slope) << basis;
    EXPECT_DOUBLE_EQ(fit.forecast.intercept, forecast.intercept) << basis;
  }
  EXPECT_FALSE(ComputeTrendLine(Values{5}, 2));
}

TEST(Trend, AZeroWeighsTenThousandPercentInTheMape) {
  EXPECT_DOUBLE_EQ(ComputeTrendLine(Values{2, 4, 6}, 0)->mape, 0);
  EXPECT_DOUBLE_EQ(ComputeTrendLine(Values{0, 2, 4}, 0)->mape, 10'000.0 / 3);
}

TEST(Trend, ANegativeValueAddsToTheMapeLikeAPositiveOne) {
  // The line gives -0.3, -2.6, -4.9 and -7.2, so the errors are 70, 30, 22.5 and 10 percent, and
  // their mean is 33.125.
  EXPECT_NEAR(ComputeTrendLine(Values{-1, -2, -4, -8}, 0)->mape, 33.125, kSixDecimals);
}

TEST(Trend, ASmallSlopeSurvivesLargeValuesAndTheLongestSeries) {
  Values values(65'536);
  // Steps of 1/1024 are held exactly beside 1e12, so a deviation can only come from the fit.
  for (size_t i = 0; i < values.size(); ++i) values[i] = 1e12 + static_cast<double>(i + 1) / 1024;
  EXPECT_NEAR(FitLine(values)->slope, 1.0 / 1024, 1e-15);
}

TEST(Seasonal, IndicesLinesAndForecastsOfAnEvenSeason) {
  const clSeasonalFit fit = FitSeasons({1, 3, 2, 4, 2, 6, 3, 7}, 4);
  EXPECT_THAT(fit.seasonal_indices,
              Pointwise(DoubleNear(kSixDecimals), {0.546617, 1.453494, 0.745728, 1.254161}));
  EXPECT_THAT(
      (Values{fit.deseasonalised.slope, fit.deseasonalised.intercept, fit.raw.slope,
              fit.raw.intercept, fit.mape}),
      Pointwise(DoubleNear(kSixDecimals), {0.486501, 1.205236, 0.619048, 0.714286, 4.856769}));
  // Period 9 is the first of the third season: (0.486501 * 9 + 1.205236) * 0.546617 = 3.052172.
  EXPECT_THAT((Values{fit.At(9), fit.At(10), fit.At(11), fit.At(12)}),
              Pointwise(DoubleNear(kSixDecimals), {3.052172, 8.823071, 4.889557, 8.833372}));
}

TEST(Seasonal, OddSeasonsZerosAndNegativeValues) {
  const auto near = DoubleNear(kSixDecimals);
  EXPECT_THAT(ComputeSeasonalIndices(Values{2, 4, 6, 8}, 1), Pointwise(near, {1.0}));
  // The last value lies in the last window alone, which an odd season leaves out.
  EXPECT_THAT(ComputeSeasonalIndices(Values{10, 20, 30, 10, 20, 999}, 3),
              Pointwise(near, {0.5, 1.0, 1.5}));
  EXPECT_NEAR(FitSeasons({4, 8, 4, 8, 0, 8}, 2).mape, 1687.140221, kSixDecimals);
  // -5 enters as -ln 5, just as 1/5 does.
  EXPECT_THAT(ComputeSeasonalIndices(Values{3, -5, 4, 7}, 2),
              Pointwise(near, ComputeSeasonalIndices(Values{3, 0.2, 4, 7}, 2)));
}

TEST(Seasonal, NeedsTwoWholeSeasons) {
  // Six values hold no two seasons of 4 or 6, and a length of 0 is no season. The refusal is an
  // empty list.
  for (const size_t season_length : {0, 4, 6}) {
    EXPECT_TRUE(ComputeSeasonalIndices(Values(6, 1), season_length).empty()) << season_length;
  }
}

TEST(Seasonal, ThePatternOfTheLongestSeasonIsFoundAgain) {
  constexpr size_t kSeason = 32'768;
  Values values(2 * kSeason);
  // The values alternate around a mean of 1e9, so the indices are 0.5 and 1.5.
  for (size_t t = 0; t < values.size(); ++t) values[t] = t % 2 == 0 ? 5e8 : 15e8;
  const Values indices = ComputeSeasonalIndices(values, kSeason);
  EXPECT_NEAR(indices.front(), 0.5, 1e-12);
  EXPECT_NEAR(indices.back(), 1.5, 1e-12);
}

}  // namespace
}  // namespace plover
