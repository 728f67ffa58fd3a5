/*
 * Prints a seasonal time series analysis as tables of fits, seasonal indices and forecasts. The
 * figures come from one row per audit unit or, for the whole file, from several collections; both
 * readers fill the same SeasonalSeries, so the printing does not depend on the source. Reading
 * comes first, and the reader's status is checked once before the heading is printed.
 */
#include <algorithm>

#include "host/viewer/series_view.h"
#include "host/viewer/views.h"

namespace plover::host {
namespace {

constexpr int kIndexDecimals = 4;

// The argument of the result's GetObjectColl.
enum Collection : int32_t { kValues = 0, kIndices = 1, kLines = 2, kUnitNames = 3 };

struct SeasonalSeries {
  std::string label;
  double forecast_start;  // the last period
  Line trend;             // of the deseasonalised values
  Line raw_trend;
  double mape;
  std::vector<double> indices;

  // A series is made of whole seasons, so its forecasts start with the first index.
  double Forecast(int32_t k) const {
    // Also keeps the modulus below from dividing by zero.
    if (indices.empty()) return kNoFigure;
    // With 12 indices and a last period of 36, k = 0 gives the trend at period 37 times
    // indices[0], and k = 12 the trend at period 49 times indices[0] again.
    return trend.At(forecast_start + 1 + k) * indices[k % indices.size()];
  }
};

// As many of the `count` figures from `first` on as the row has.
std::vector<double> Figures(const Row& row, int32_t first, int32_t count) {
  std::vector<double> figures;
  // With first = 6, count = 12 and a row of 10 values, the places 6 to 9 are read; a row that ends
  // before `first` gives an empty vector.
  for (int32_t i = first; i < std::min(first + count, row.size()); ++i) {
    figures.push_back(row.Figure(i));
  }
  return figures;
}

Row FirstRowOf(ResultReader& result, Collection collection) {
  return result.FirstRow("GetObjectColl", {static_cast<int32_t>(collection)});
}

std::vector<SeasonalSeries> ReadUnits(ResultReader& result, const SeriesView& view,
                                      int32_t length) {
  // The last period has no fixed place, as it stands behind the indices: with a length of 12 these
  // are at 6 to 17 and the last period is at 18.
  enum Place { kTrend = 1, kRawTrend = 3, kMape = 5, kFirstIndex = 6 };
  return view.ReadUnits(FirstRowOf(result, kUnitNames), [&](std::string label, const Row& row) {
    return SeasonalSeries{.label = std::move(label),
                          .forecast_start = row.Figure(kFirstIndex + length),
                          .trend = Line::In(row, kTrend),
                          .raw_trend = Line::In(row, kRawTrend),
                          .mape = row.Figure(kMape),
                          .indices = Figures(row, kFirstIndex, length)};
  });
}

SeasonalSeries ReadWholeFile(ResultReader& result, std::string label, int32_t length) {
  enum Place { kTrend = 0, kRawTrend = 2 };
  const Row lines = FirstRowOf(result, kLines);
  // The number of values serves as the last period, so the first value belongs to period 1.
  return {.label = std::move(label),
          .forecast_start = static_cast<double>(FirstRowOf(result, kValues).size()),
          .trend = Line::In(lines, kTrend),
          .raw_trend = Line::In(lines, kRawTrend),
          .mape = result.Number("MAPE"),
          .indices = Figures(FirstRowOf(result, kIndices), 0, length)};
}

HRESULT PrintFits(const SeriesView& view, const std::vector<SeasonalSeries>& all_series) {
  const int decimals = view.line_decimals();
  Table table = view.MakeTable(
      "Fit = (intercept + slope * period) * seasonal index; raw: the trend without seasons",
      {{"Periods", 0},
       {"Intercept", decimals},
       {"Slope", decimals},
       {"MAPE %", kMapeDecimals},
       {"Raw intercept", decimals},
       {"Raw slope", decimals}});
  for (const SeasonalSeries& series : all_series) {
    // Figures and columns are matched by position, so both lists must keep the same order. The
    // label is passed apart and has no column entry above.
    RETURN_IF_FAILED(table.AddRow(
        series.label, {series.forecast_start, series.trend.intercept, series.trend.slope,
                       series.mape, series.raw_trend.intercept, series.raw_trend.slope}));
  }
  return table.Flush();
}

HRESULT PrintIndices(const SeriesView& view, const std::vector<SeasonalSeries>& all_series) {
  Table table = view.MakeTable("Seasonal indices", {{"Position", 0}, {"Index", kIndexDecimals}});
  for (const SeasonalSeries& series : all_series) {
    // Starts again for each series, so the first index is shown at position 1.
    double position = 0;
    for (const double index : series.indices) {
      RETURN_IF_FAILED(table.AddRow(series.label, {++position, index}));
    }
  }
  return table.Flush();
}

}  // namespace

HRESULT PrintTimeSeries(ResultReader& result, std::ostream& out) {
  const SeriesView view(result, out, "AuditUnitField");
  // Needed before the units are read, because it tells where a row's indices end.
  const int32_t length = PlausibleCount(result.Number("SeasonalLength"));
  const int32_t forecast_count = PlausibleCount(result.Number("ForecastNum"));
  const std::vector<SeasonalSeries> all_series =
      view.per_unit() ? ReadUnits(result, view, length)
                      : std::vector{ReadWholeFile(result, view.field(), length)};
  // The reads above return no status of their own, so a failed one stops the function here.
  RETURN_IF_FAILED(result.status());

  view.PrintHeading("time series analysis");
  RETURN_IF_FAILED(PrintFits(view, all_series));
  RETURN_IF_FAILED(PrintIndices(view, all_series));
  return view.PrintForecasts(all_series, forecast_count);
}

}  // namespace plover::host
