// What the views of the trend and the time series task share.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/viewer/result_reader.h"
#include "host/viewer/table.h"

namespace plover::host {

inline constexpr int kMapeDecimals = 2;

// A straight line over the periods, which count from 1.
struct Line {
  double intercept;
  double slope;

  // The two figures of `row` from `index` on.
  static Line In(const Row& row, int64_t index) {
    return {row.Figure(index), row.Figure(index + 1)};
  }
  double At(double period) const { return period * slope + intercept; }
};

// A stored count within what a task can produce; 0 for one that is missing.
int32_t PlausibleCount(double count);

// The settings of a result over one field, for the whole file or for each audit unit.
class SeriesView {
 public:
  // `unit_field_member` is the member that names the audit unit field.
  SeriesView(ResultReader& result, std::ostream& out, std::string_view unit_field_member);

  bool per_unit() const { return per_unit_; }
  bool has_forecasts() const { return has_forecasts_; }
  // The label of the only series of a whole file.
  const std::string& field() const { return field_; }
  int line_decimals() const { return decimals_ + 2; }

  // One series for each of the units in `names`, from `read(label, row of the unit)`.
  template <class Read>
  auto ReadUnits(const Row& names, Read read) const {
    std::vector<decltype(read(std::string(), Row()))> units;
    units.reserve(names.size());
    for (int32_t i = 0; i < names.size(); ++i) {
      const BSTR name = names.Text(i);
      units.push_back(read(name.ToUtf8(), result_.FirstRow("GetAuditUnitObjectColl", {name})));
    }
    return units;
  }

  void PrintHeading(std::string_view task) const;
  // A table whose rows are labelled with their series.
  Table MakeTable(std::string_view caption, const std::vector<Table::Column>& columns) const;

  // `count` forecasts for each series, which has a `label`, the period `forecast_start` that they
  // follow, and `Forecast(k)` for the k-th from 0.
  template <class Series>
  HRESULT PrintForecasts(const std::vector<Series>& all_series, int32_t count) const {
    if (!has_forecasts_ || count == 0) return S_OK;
    Table table = MakeTable("Forecasts", {{"Period", 0}, {"Forecast", decimals_}});
    for (const Series& series : all_series) {
      for (int32_t k = 0; k < count; ++k) {
        RETURN_IF_FAILED(
            table.AddRow(series.label, {series.forecast_start + 1 + k, series.Forecast(k)}));
      }
    }
    return table.Flush();
  }

 private:
  ResultReader& result_;
  std::ostream& out_;
  std::string name_;
  std::string field_;
  bool per_unit_;
  std::string unit_field_;
  bool has_forecasts_;
  int decimals_;
};

}  // namespace plover::host
