/*
 * Declares the pass that computes a seasonal fit for each series and writes it out. The base class
 * drives it through the private overrides: settings first, then gathering and computing, then
 * output and result. The methods that write rows are const and look up a series by its index in
 * the records, so they can serve only after the computation.
 */
#pragma once

#include "analysis/series_task.h"
#include "statistics/seasonal.h"
#include "timeseries/interfaces.h"

namespace plover {

// A declaration is enough here, because the class appears only as a reference; the source file
// includes its full definition.
class clPloverTimeSeriesCtrl;

using clTimeSeriesUnitRecord = clUnitRecord<clSeasonalFit>;

// One pass of the time series analysis.
class clPloverTimeSeriesTask : public clSeriesTaskOf<clTimeSeriesUnitRecord> {
 public:
  static const SeriesTexts kTexts;

  clPloverTimeSeriesTask(clPloverTimeSeriesCtrl& task, const Pass& pass, Records& records);

 private:
  HRESULT TakeSettings() override;
  HRESULT GatherAndCompute(clDataFile& input, clDataRecord& record) override;
  // Moves usable series out of all_series into the records and adds up their lengths in
  // value_count. The caller must start value_count at 0, as it is only added to.
  HRESULT AdmitSeries(std::vector<clSeries>& all_series, uint64_t* value_count);
  HRESULT ComputeAll();

  HRESULT AddFitFields(clSchema& schema) const override;
  void WriteFit(clRowWriter& row, size_t series, uint64_t period, double actual) const override;
  HRESULT AddQualityFields(clSchema& schema) const override;
  void WriteQuality(clRowWriter& row, size_t series) const override;
  double Forecast(size_t series, uint64_t period) const override;
  // Forecasts build on the whole series, so the start is its last period: 24 for a series of 24
  // values.
  uint64_t ForecastStart(const clSeries& series) const override { return series.values.size(); }
  // Returns the number after the cut for short units, so it is final only when all records have
  // been computed.
  uint32_t ForecastsInMainOutput() const override { return effective_forecast_number_; }
  std::string UnitFieldDescription() const override;

  HistoryItem ModelHistoryItem() const override;
  std::string BuildScript() const override;

  HRESULT CreateResultObject(const clItemWriter& items, ComPtr<IResults>* result) override;
  // Calls one of the next two methods, depending on whether a field of audit units is in use.
  HRESULT FillResultObject(const clItemWriter& items, IPloverTimeSeriesResultCtrl& result) const;
  HRESULT FillFileFigures(const clItemWriter& items, IPloverTimeSeriesResultCtrl& result) const;
  HRESULT FillUnitFigures(const clItemWriter& items, IPloverTimeSeriesResultCtrl& result) const;

  // The task object must outlive the pass, which holds only this reference to it.
  IPloverTimeSeriesCtrl& task_;
  // A season of 1 has no seasonal part. TakeSettings replaces the value before anything is
  // computed.
  int32_t season_length_ = 1;
  // The number of forecasts, cut for the main output where a unit has too few rows for them.
  uint32_t effective_forecast_number_ = 0;
};

}  // namespace plover
