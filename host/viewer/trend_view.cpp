/*
 * Prints a linear trend analysis as tables: the fits, a separate forecast line where there is one,
 * and the forecasts. Unit rows or the collections for the whole file become one list of
 * TrendSeries, and the reader's status is checked once before the heading is printed. Each series
 * carries two lines: the trend is shown with its error, while the forecasts are computed from the
 * forecast line alone.
 */
#include "host/viewer/series_view.h"
#include "host/viewer/views.h"

namespace plover::host {
namespace {

struct TrendSeries {
  std::string label;
  double periods;
  Line trend;
  double mape;
  Line forecast_line;
  double forecast_start;

  // With a start of 20, k = 0 gives the line at period 21.
  double Forecast(int32_t k) const { return forecast_line.At(forecast_start + 1 + k); }
};

// A unit's forecasts follow its own last period.
TrendSeries ReadUnit(std::string label, const Row& row) {
  // kPeriods is read for two members, so a unit's forecast start equals its number of periods.
  enum Place { kTrendLine = 1, kForecastLine = 3, kMape = 5, kPeriods = 6 };
  return {.label = std::move(label),
          .periods = row.Figure(kPeriods),
          .trend = Line::In(row, kTrendLine),
          .mape = row.Figure(kMape),
          .forecast_line = Line::In(row, kForecastLine),
          .forecast_start = row.Figure(kPeriods)};
}

TrendSeries ReadWholeFile(ResultReader& result, std::string label, double forecast_start) {
  // The two lines come from different rows but both start at place 0, so kLine serves for both.
  enum Place { kLine = 0, kMape = 2 };
  const Row trend = result.FirstRow("TrendLineInfo");
  return {.label = std::move(label),
          .periods = static_cast<double>(result.FirstRow("RealDataColl").size()),
          .trend = Line::In(trend, kLine),
          .mape = trend.Figure(kMape),
          .forecast_line = Line::In(result.FirstRow("ForecastsLineInfo"), kLine),
          .forecast_start = forecast_start};
}

HRESULT PrintFits(const SeriesView& view, const std::vector<TrendSeries>& all_series) {
  const int decimals = view.line_decimals();
  Table table = view.MakeTable(
      "Trend = intercept + slope * period",
      {{"Periods", 0}, {"Intercept", decimals}, {"Slope", decimals}, {"MAPE %", kMapeDecimals}});
  for (const TrendSeries& series : all_series) {
    RETURN_IF_FAILED(table.AddRow(
        series.label, {series.periods, series.trend.intercept, series.trend.slope, series.mape}));
  }
  return table.Flush();
}

// Forecasts that start inside the series come from a line of their own.
HRESULT PrintForecastLine(const SeriesView& view, const TrendSeries& series) {
  // With 24 periods, a start of 18 prints the table and a start of 24 does not. The comparison is
  // negated so that a NaN on either side also prints nothing.
  if (!view.has_forecasts() || !(series.forecast_start < series.periods)) return S_OK;
  const int decimals = view.line_decimals();
  const Line& line = series.forecast_line;
  Table table = view.MakeTable("Forecast line, over the periods up to the forecast start",
                               {{"Periods", 0}, {"Intercept", decimals}, {"Slope", decimals}});
  RETURN_IF_FAILED(table.AddRow(series.label, {series.forecast_start, line.intercept, line.slope}));
  return table.Flush();
}

}  // namespace

HRESULT PrintTrend(ResultReader& result, std::ostream& out) {
  enum Place { kForecastStart = 0, kForecastCount = 1 };
  const SeriesView view(result, out, "AuditFieldName");
  // Needed for units too: the start is used only for the whole file, but the forecast count below
  // comes from this row in both cases.
  const Row forecasts = result.FirstRow("GetForecastInfo");
  const std::vector<TrendSeries> all_series =
      view.per_unit()
          ? view.ReadUnits(result.FirstRow("AuditUnitNamesColl"), ReadUnit)
          : std::vector{ReadWholeFile(result, view.field(), forecasts.Figure(kForecastStart))};
  RETURN_IF_FAILED(result.status());

  view.PrintHeading("trend analysis");
  RETURN_IF_FAILED(PrintFits(view, all_series));
  // front() needs a series, and without units the list was made with exactly one.
  if (!view.per_unit()) RETURN_IF_FAILED(PrintForecastLine(view, all_series.front()));
  return view.PrintForecasts(all_series, PlausibleCount(forecasts.Figure(kForecastCount)));
}

}  // namespace plover::host
