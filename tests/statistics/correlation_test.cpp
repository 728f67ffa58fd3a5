/*
 * Checks the correlation coefficients that are computed from running sums over several variables
 * at once. Each `Add` takes one observation of all variables, and a pair without a meaningful
 * coefficient gives an empty result.
 */
#include "statistics/correlation.h"

#include <gtest/gtest.h>

#include <array>

namespace plover {
namespace {

TEST(Correlation, NeitherLargeValuesNorAConstantUpsetIt) {
  enum : size_t { kSmall, kLarge, kFalling, kConstant, kSquare, kHuge, kCount };
  CorrelationSums sums(kCount);
  for (int i = 1; i <= 10; ++i) {
    const double x = i;
    // The squares of 1e8 + x add up to about 1e17, where plain sums would lose the small
    // differences that matter. The squares of x * 1e200 exceed the range of a double.
    sums.Add(std::array{x, 1e8 + x, -3 * x, 19.99, x * x, x * 1e200});
  }
  EXPECT_DOUBLE_EQ(sums.Coefficient(kSmall, kLarge).value(), 1);
  EXPECT_DOUBLE_EQ(sums.Coefficient(kFalling, kLarge).value(), -1);
  EXPECT_NEAR(sums.Coefficient(kLarge, kSquare).value(), 0.9745586289152092, 1e-14);
  EXPECT_EQ(sums.Coefficient(kSquare, kLarge), sums.Coefficient(kLarge, kSquare));
  EXPECT_EQ(sums.Coefficient(kSquare, kSquare), 1);
  EXPECT_FALSE(sums.Coefficient(kSmall, kConstant));
  EXPECT_FALSE(sums.Coefficient(kConstant, kConstant));
  EXPECT_FALSE(sums.Coefficient(kSmall, kHuge)) << "sums that overflow must give no figure";
  // n Saa - Sa Sa is 10 * 385 - 55 * 55 for both.
  EXPECT_NEAR(sums.Denominator(kSmall, kLarge), 825, 1e-9);
}

TEST(Correlation, RoundingNeverTakesItBeyondOne) {
  CorrelationSums sums(3);
  // 3 * 0.1 is slightly more than 0.3 in binary, so the sums are inexact, yet the result must be
  // exactly 1 or -1.
  for (const double x : {0.1, 0.2, 3 * 0.1}) sums.Add(std::array{x, 3 * x, -3 * x});
  EXPECT_EQ(sums.Coefficient(0, 1), 1);
  EXPECT_EQ(sums.Coefficient(0, 2), -1);
}

TEST(Correlation, NeedsTwoObservations) {
  CorrelationSums sums(2);
  EXPECT_FALSE(sums.Coefficient(0, 1));
  sums.Add(std::array{2.0, 3.0});
  EXPECT_FALSE(sums.Coefficient(0, 1));
}

}  // namespace
}  // namespace plover
