/*
 * Plugs trend fitting into the generic series task: the base class is instantiated with a record
 * type holding clTrendFit, and virtual overrides supply the trend-specific steps. These cover
 * settings, preparation, computation, output fields, history, script and result object. Failures
 * travel as HRESULT, while the row writers and forecast functions have no error path.
 */
#pragma once

#include "analysis/series_task.h"
#include "statistics/trend.h"
#include "trendanalysis/interfaces.h"

namespace plover {

class clPloverTrendAnalysisCtrl;

using clTrendUnitRecord = clUnitRecord<clTrendFit>;

// One pass of the trend analysis.
class clPloverTrendAnalysisTask : public clSeriesTaskOf<clTrendUnitRecord> {
 public:
  static const SeriesTexts kTexts;

  clPloverTrendAnalysisTask(clPloverTrendAnalysisCtrl& task, const Pass& pass, Records& records);

 private:
  HRESULT TakeSettings() override;
  HRESULT PrepareRun(const clSchema& input_schema) override;
  HRESULT GatherAndCompute(clDataFile& input, clDataRecord& record) override;
  // Takes the vector by value, so a caller can move its series in and spare a copy.
  HRESULT ComputeAll(std::vector<clSeries> all_series);

  HRESULT AddFitFields(clSchema& schema) const override;
  void WriteFit(clRowWriter& row, size_t series, uint64_t period, double actual) const override;
  HRESULT AddQualityFields(clSchema& schema) const override;
  void WriteQuality(clRowWriter& row, size_t series) const override;
  double Forecast(size_t series, uint64_t period) const override;
  uint64_t ForecastStart(const clSeries& series) const override;
  // Non-const, unlike ForecastStart, which therefore cannot update forecast_start_ itself.
  void KeepForecastStartForHistory(const clSeries& series) override;

  HistoryItem ModelHistoryItem() const override;
  std::string BuildScript() const override;

  HRESULT CreateResultObject(const clItemWriter& items, ComPtr<IResults>* result) override;
  HRESULT FillResultObject(const clItemWriter& items, IPloverTrendAnalysisResultCtrl& result) const;
  HRESULT FillFileFigures(const clItemWriter& items, IPloverTrendAnalysisResultCtrl& result) const;
  HRESULT FillUnitFigures(const clItemWriter& items, IPloverTrendAnalysisResultCtrl& result) const;
  HRESULT GetValueRange(double* minimum, double* maximum) const;

  // Held by reference, so the control must outlive this pass.
  IPloverTrendAnalysisCtrl& task_;
  const std::string reference_field_;
  // Stays kNoField until a field position has been assigned.
  FieldIndex reference_index_ = kNoField;
  // As history, script and result give it: 0 without forecasts, and per audit unit that of the unit
  // that was dealt with last.
  uint32_t forecast_start_ = 0;
};

}  // namespace plover
