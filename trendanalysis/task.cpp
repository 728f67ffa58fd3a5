/*
 * Fits a straight line through the values of a field, over the whole file or per audit unit, and
 * turns the fit into output columns, a script and a result object. `GatherAndCompute` reads the
 * series and `ComputeAll` stores those it keeps with their fits in `records_`. The `Write` and
 * `Fill` methods and `Forecast` draw on `records_`, so the fitting has to come first.
 * `forecast_start_` is shared too: it begins as the setting and ends as the value for history,
 * script and result.
 */
#include "trendanalysis/task.h"

#include <utility>

#include "framework/script_text.h"
#include "hostapi/database_services.h"
#include "trendanalysis/ctrl.h"
#include "trendanalysis/result.h"
#include "trendanalysis/strings.h"

namespace plover {
namespace {

// Slopes can be tiny against the values: at 8 decimals 0.00012345 stays whole, at 2 it would
// become 0.00.
constexpr uint32_t kSlopeDecimals = 8;

using Result = IPloverTrendAnalysisResultCtrl;

}  // namespace

const SeriesTexts clPloverTrendAnalysisTask::kTexts{
    .names = {text::kTaskName, text::kForecastSuffix, text::kMapeSuffix},
    .quarters = {text::kQuarter1, text::kQuarter2, text::kQuarter3, text::kQuarter4},
    .period = {text::kPeriodField, text::kPeriodDescription},
    .actual_value = {text::kActualField, text::kActualDescription},
    .forecast_period = {text::kForecastPeriodField, text::kForecastPeriodDescription},
    .forecast = {text::kForecastField, text::kForecastDescription},
    .field_label = text::kFieldLabel,
    .unit_field_label = text::kUnitFieldLabel,
    .all_units_label = text::kAllUnitsLabel,
    .source_label = text::kSourceLabel,
    .forecast_number_label = text::kForecastNumberLabel,
    .start_label = text::kStartLabel,
    .increment_label = text::kIncrementLabel,
    .unit_without_records = text::kUnitSkipped,
};

clPloverTrendAnalysisTask::clPloverTrendAnalysisTask(clPloverTrendAnalysisCtrl& task,
                                                     const Pass& pass, Records& records)
    : clSeriesTaskOf(task, pass, kTexts, records),
      task_(task),
      reference_field_(task.ReferenceField().ToUtf8()) {}

HRESULT clPloverTrendAnalysisTask::TakeSettings() {
  RETURN_IF_FAILED(clSeriesTask::TakeSettings());
  // Without forecasts the setting is not read and `forecast_start_` keeps the value it had.
  return generate_forecast_ ? task_.get_ForecastStartValue(&forecast_start_) : S_OK;
}

HRESULT clPloverTrendAnalysisTask::PrepareRun(const clSchema& input_schema) {
  RETURN_IF_FAILED(clSeriesTask::PrepareRun(input_schema));
  // An empty name means no reference field; `reference_index_` then keeps its prior value, and
  // `ReadSeries` receives it as it is.
  if (reference_field_.empty()) return S_OK;
  return input_schema.FindField(reference_field_, &reference_index_);
}

HRESULT clPloverTrendAnalysisTask::GatherAndCompute(clDataFile& input, clDataRecord& record) {
  std::vector<clSeries> all_series;
  RETURN_IF_FAILED(ReadSeries(input, record, reference_index_, &all_series));
  return ComputeAll(std::move(all_series));
}

HRESULT clPloverTrendAnalysisTask::ComputeAll(std::vector<clSeries> all_series) {
  const bool per_unit = units_.IsAuditingSelField();
  uint64_t value_count = 0;
  records_.reserve(all_series.size());
  for (clSeries& series : all_series) {
    // A line needs two points, so a unit with one value is skipped. Indexes into `records_`
    // therefore count the units kept: with 5, 1 and 4 values, the third unit is at index 1.
    if (per_unit && series.values.size() < 2) {
      SkipUnit(series);
    } else {
      // Counted before the move, which takes the values out of `series`.
      value_count += series.values.size();
      records_.push_back({std::move(series)});
    }
  }
  if (records_.empty()) return MessageHResult(text::kNoUnitLeft);

  // `all_series` keeps its size after the moves, so skipped units count in that factor: for units
  // of 5, 1 and 4 values this is 2 * 3 * 9 = 54.
  StartProgress(2 * all_series.size() * value_count);
  for (clTrendUnitRecord& record : records_) {
    if (per_unit) CutForecastCount(forecast_number_, record, text::kForecastsCut);
    const std::optional<clTrendFit> fit = ComputeTrendLine(record.values, ForecastStart(record));
    if (!fit) return E_UNEXPECTED;
    record.fit = *fit;
  }
  // The check for an empty `records_` above makes `back` valid. Units of 5 and 4 values leave 4,
  // the count of the last one; for the whole file the setting stays as it was.
  KeepForecastStartForHistory(records_.back());
  return S_OK;
}

HRESULT clPloverTrendAnalysisTask::AddFitFields(clSchema& schema) const {
  RETURN_IF_FAILED(AddValueField(schema, {text::kTrendField, text::kTrendDescription}));
  return AddValueField(schema, {text::kResidualField, text::kResidualDescription});
}

// Writes the columns in the order in which `AddFitFields` declares them, trend then residual. A
// value of 120 where the line gives 110 has the residual 10.
void clPloverTrendAnalysisTask::WriteFit(clRowWriter& row, size_t series, uint64_t period,
                                         double actual) const {
  const double on_line = records_[series].fit.trend.At(period);
  row.Number(on_line);
  row.Number(actual - on_line);
}

HRESULT clPloverTrendAnalysisTask::AddQualityFields(clSchema& schema) const {
  RETURN_IF_FAILED(
      AddValueField(schema, {text::kSlopeField, text::kSlopeDescription}, kSlopeDecimals));
  return AddValueField(schema, {text::kMapeField, text::kMapeDescription}, kMapeDecimals);
}

// Slope before MAPE, as in `AddQualityFields`; swapping one side alone would put the figures under
// the wrong heading.
void clPloverTrendAnalysisTask::WriteQuality(clRowWriter& row, size_t series) const {
  row.Number(records_[series].fit.trend.slope);
  row.Number(records_[series].fit.mape);
}

// Uses the forecast line, which is drawn from the periods up to the forecast start, not the trend
// line.
double clPloverTrendAnalysisTask::Forecast(size_t series, uint64_t period) const {
  return records_[series].fit.forecast.At(period);
}

// A unit of 12 values gives 12, so its forecasts begin with period 13; the setting counts only for
// the whole file.
uint64_t clPloverTrendAnalysisTask::ForecastStart(const clSeries& series) const {
  return units_.IsAuditingSelField() ? series.values.size() : forecast_start_;
}

void clPloverTrendAnalysisTask::KeepForecastStartForHistory(const clSeries& series) {
  forecast_start_ = static_cast<uint32_t>(ForecastStart(series));
}

HistoryItem clPloverTrendAnalysisTask::ModelHistoryItem() const {
  return {text::kForecastStartLabel, std::to_string(forecast_start_)};
}

std::string clPloverTrendAnalysisTask::BuildScript() const {
  std::string script = LoadString(text::kScriptComment) + "\nSet task = db.TrendAnalysis\n";
  script += "task.TrendField " + ScriptString(field_name_) + " \n";
  if (!reference_field_.empty()) script += "task.RefField " + ScriptString(reference_field_) + '\n';
  script += UnitScriptLines();
  // The call text is left open for its last arguments: start 12 and 6 forecasts append `12, 6`, in
  // the parameter order of `GenerateForecasts`.
  return script + GenerateForecastsCall() + std::to_string(forecast_start_) + ", " +
         std::to_string(forecast_number_) + '\n';
}

HRESULT clPloverTrendAnalysisTask::CreateResultObject(const clItemWriter& items,
                                                      ComPtr<IResults>* result) {
  ComPtr<clCPloverTrendAnalysisResultCtrl> created;
  RETURN_IF_FAILED(CreateObject(&created));
  // A failure here returns before `CopyOut`, so the caller's pointer is not set to a half-filled
  // object.
  RETURN_IF_FAILED(FillResultObject(items, *created));
  return CopyOut(result, created);
}

HRESULT clPloverTrendAnalysisTask::FillResultObject(const clItemWriter& items,
                                                    Result& result) const {
  RETURN_IF_FAILED(FillResultSettings(result));
  if (!reference_field_.empty()) RETURN_IF_FAILED(result.put_RefFieldName(reference_field_));
  RETURN_IF_FAILED(
      items.AddItem(result, &Result::TimeStartIncrementInfo, axis_.start, axis_.increment));
  RETURN_IF_FAILED(
      items.AddItem(result, &Result::GetForecastInfo, forecast_start_, forecast_number_));
  return units_.IsAuditingSelField() ? FillUnitFigures(items, result)
                                     : FillFileFigures(items, result);
}

HRESULT clPloverTrendAnalysisTask::FillFileFigures(const clItemWriter& items,
                                                   Result& result) const {
  const clTrendUnitRecord& file = records_.front();
  // Binds by position, so the order of the members in `clTrendFit` matters here and in
  // `FillUnitFigures`.
  const auto& [trend, forecast, mape] = file.fit;
  // These zeros go into the result when the database keeps no statistics.
  double minimum = 0;
  double maximum = 0;
  RETURN_IF_FAILED(GetValueRange(&minimum, &maximum));
  RETURN_IF_FAILED(items.AddItem(result, &Result::RealDataInfo, minimum, maximum));
  RETURN_IF_FAILED(
      items.AddItem(result, &Result::TrendLineInfo, trend.intercept, trend.slope, mape));
  RETURN_IF_FAILED(
      items.AddItem(result, &Result::ForecastsLineInfo, forecast.intercept, forecast.slope));
  RETURN_IF_FAILED(items.AddItem(result, &Result::RealDataColl, file.values));
  return items.AddItem(result, &Result::RefFieldsRealDataColl, file.reference_values);
}

HRESULT clPloverTrendAnalysisTask::FillUnitFigures(const clItemWriter& items,
                                                   Result& result) const {
  RETURN_IF_FAILED(result.put_AuditFieldName(units_.AuditUnitFieldName()));
  RETURN_IF_FAILED(items.AddItem(result, &Result::AuditUnitNamesColl, UnitNames()));
  for (const clTrendUnitRecord& unit : records_) {
    const auto& [trend, forecast, mape] = unit.fit;
    // The counts let a reader split the flat list: values 5, 7, 9 with references 1, 2, 3 are
    // stored as 3, 5, 7, 9, 3, 1, 2, 3.
    RETURN_IF_FAILED(items.AddItem(result, UnitCollection{unit.key}, unit.FirstRecord(),
                                   trend.intercept, trend.slope, forecast.intercept, forecast.slope,
                                   mape, CountOf(unit.values), unit.values,
                                   CountOf(unit.reference_values), unit.reference_values));
  }
  return S_OK;
}

// Both stay as they are when the database keeps no statistics.
HRESULT clPloverTrendAnalysisTask::GetValueRange(double* minimum, double* maximum) const {
  ComPtr<IComDatabase> input;
  RETURN_IF_FAILED(GetInputDatabase(&input));
  const auto fields = As<IFieldPresence>(input);
  if (!fields) return S_OK;
  ComPtr<IFieldStatistics> statistics;
  RETURN_IF_FAILED(fields->GetFieldStatistics(field_name_, &statistics));
  RETURN_IF_FAILED(statistics->get_Statistic1(minimum));
  return statistics->get_Statistic2(maximum);
}

}  // namespace plover
