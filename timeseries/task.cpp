/*
 * Runs one pass of the time series analysis, from the settings to the result object. TakeSettings
 * copies what the pass needs from the task object. GatherAndCompute then reads the series, admits
 * those that fit the season into records_, and computes a fit for each. The output methods and the
 * Fill methods only read records_, so they depend on a pass that has computed without failure.
 * Without audit units the first record stands for the whole file; with them there is one record
 * for each admitted unit.
 */
#include "timeseries/task.h"

#include <algorithm>
#include <utility>

#include "framework/script_text.h"
#include "timeseries/ctrl.h"
#include "timeseries/result.h"
#include "timeseries/season_check.h"
#include "timeseries/strings.h"

namespace plover {
namespace {

using Result = IPloverTimeSeriesResultCtrl;

// Binds the type into a callable that asks a result for that collection, so that AddItem can fetch
// the target without knowing the type. The type is captured by value and outlives this call.
auto CollectionOf(enOBJECTSCOLL type) {
  return [type](Result& result, ComPtr<IDispatch>* out) { return result.GetObjectColl(type, out); };
}

// The order is fixed: intercept before slope, and the deseasonalised line before the raw one. File
// and unit figures both take it from here, so they stay alike.
std::vector<double> LineCoefficients(const clSeasonalFit& fit) {
  return {fit.deseasonalised.intercept, fit.deseasonalised.slope, fit.raw.intercept, fit.raw.slope};
}

}  // namespace

// Hands the shared series code the ids of this analysis, since that code does not know these texts
// itself. Each output column pairs a field name with its description.
const SeriesTexts clPloverTimeSeriesTask::kTexts{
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

// The control is passed to the base and also kept in task_, through which TakeSettings reads the
// seasonal length.
clPloverTimeSeriesTask::clPloverTimeSeriesTask(clPloverTimeSeriesCtrl& task, const Pass& pass,
                                               Records& records)
    : clSeriesTaskOf(task, pass, kTexts, records), task_(task) {}

HRESULT clPloverTimeSeriesTask::TakeSettings() {
  RETURN_IF_FAILED(task_.get_SeasonalLength(&season_length_));
  RETURN_IF_FAILED(clSeriesTask::TakeSettings());
  // The copy comes after the base has taken its settings, so that it starts from the number of
  // forecasts for this pass. ComputeAll may cut the copy, while forecast_number_ keeps what was
  // asked for.
  return CopyIn(effective_forecast_number_, forecast_number_);
}

HRESULT clPloverTimeSeriesTask::GatherAndCompute(clDataFile& input, clDataRecord& record) {
  std::vector<clSeries> all_series;
  RETURN_IF_FAILED(ReadSeries(input, record, kNoField, &all_series));
  // Only when all units are audited are those with fewer than two values dropped without a
  // message. A unit that was ticked by hand stays, and AdmitSeries refuses it: one value with a
  // season of 1 gives 1 / 2 = 0, which is less than 1.
  if (units_.IsAuditingSelField() && units_.IsAuditingAllUnits()) {
    std::erase_if(all_series, [](const clSeries& unit) { return unit.values.size() < 2; });
  }
  uint64_t value_count = 0;
  RETURN_IF_FAILED(AdmitSeries(all_series, &value_count));
  // The total can be set only now, because AdmitSeries counts the values of the series it accepts.
  StartProgress(all_series.size() * value_count);
  return ComputeAll();
}

// Takes over the series that have values. All of them must fit the season before any is computed.
HRESULT clPloverTimeSeriesTask::AdmitSeries(std::vector<clSeries>& all_series,
                                            uint64_t* value_count) {
  // The first series sets the length that the others are compared with, even if it is empty
  // itself. In that case the length is 0 and each series with values queues the warning about
  // unequal units.
  const size_t first_length = all_series.empty() ? 0 : all_series.front().values.size();
  for (clSeries& series : all_series) {
    const size_t length = series.values.size();
    if (length == 0) {
      SkipUnit(series);
      continue;
    }
    // A negative season becomes 0, which the check refuses before it divides. With a season of 12,
    // a series of 24 passes, as 24 % 12 is 0 and 24 / 2 is not below 12. A series of 12 is refused
    // as too short for two seasons, and one of 30 because 30 % 12 is 6.
    const auto complaint = CheckSeasonalLength(std::max(season_length_, 0), CountOf(series.values));
    if (complaint) return MessageHResult(*complaint);
    if (length != first_length) QueueWarning(text::kUnequalUnits);
    *value_count += length;
    // The move empties the caller's series, so its length had to be read before this.
    records_.push_back({std::move(series)});
  }
  // An empty list is an error here, which is why later code may use records_.front().
  return records_.empty() ? MessageHResult(text::kNoUnitLeft) : S_OK;
}

HRESULT clPloverTimeSeriesTask::ComputeAll() {
  uint64_t computed = 0;
  for (clTimeSeriesUnitRecord& record : records_) {
    // Only an analysis of units cuts the number of forecasts. All records share the one effective
    // number, so a short unit can lower it for the others.
    if (units_.IsAuditingSelField()) {
      CutForecastCount(effective_forecast_number_, record, text::kForecastsCut);
    }
    // std::ranges::min needs at least one value, and AdmitSeries has kept empty series out.
    // Negative values bring a warning and the computation goes on.
    if (std::ranges::min(record.values) < 0) QueueWarning(text::kNegativeValues);

    // The seasonal indices are computed first because the trend is fitted to values freed of them.
    // The cast cannot meet a negative season, since AdmitSeries has refused it.
    std::optional<clSeasonalFit> fit = ComputeDeseasonalisedTrend(
        record.values, ComputeSeasonalIndices(record.values, static_cast<size_t>(season_length_)));
    if (!fit) return E_UNEXPECTED;
    record.fit = std::move(*fit);
    RETURN_IF_FAILED(StepProgress(computed++));
  }
  return S_OK;
}

// The fitted value comes before the quality field, and WriteFit writes its numbers in the same
// order. The two must be changed together.
HRESULT clPloverTimeSeriesTask::AddFitFields(clSchema& schema) const {
  RETURN_IF_FAILED(AddValueField(schema, {text::kFittedField, text::kFittedDescription}));
  return AddQualityFields(schema);
}

// The MAPE stands on the first row of its series only.
void clPloverTimeSeriesTask::WriteFit(clRowWriter& row, size_t series, uint64_t period,
                                      double /*actual*/) const {
  const clSeasonalFit& fit = records_[series].fit;
  // Periods count from 1. On later rows the empty number still goes out for the MAPE, so that each
  // row has a value for every column added by AddFitFields.
  row.Number(fit.At(period));
  row.Number(period == 1 ? std::optional(fit.mape) : std::nullopt);
}

HRESULT clPloverTimeSeriesTask::AddQualityFields(clSchema& schema) const {
  return AddValueField(schema, {text::kMapeField, text::kMapeDescription}, kMapeDecimals);
}

void clPloverTimeSeriesTask::WriteQuality(clRowWriter& row, size_t series) const {
  row.Number(records_[series].fit.mape);
}

// A forecast is the same fit as in WriteFit, taken at a period beyond the data. For a series of 24
// values the first such period is 25.
double clPloverTimeSeriesTask::Forecast(size_t series, uint64_t period) const {
  return records_[series].fit.At(period);
}

// A date field gets an empty description in place of its own.
std::string clPloverTimeSeriesTask::UnitFieldDescription() const {
  return UnitField().type == RawDataType::kDate ? std::string() : UnitField().description;
}

HistoryItem clPloverTimeSeriesTask::ModelHistoryItem() const {
  return {text::kSeasonLabel, std::to_string(season_length_)};
}

// The script sets the seasonal length twice, to the same value.
std::string clPloverTimeSeriesTask::BuildScript() const {
  const std::string set_season = "task.SeasonalLength = " + std::to_string(season_length_);
  std::string script =
      LoadString(text::kScriptComment) + "\nSet task = db.TimeSeriesAnalysisTask\n";
  script += set_season + '\n';
  script += "task.TimeSeriesField " + ScriptString(field_name_) + " \n";
  script += UnitScriptLines();
  script += set_season + " \n";
  // The script repeats the number of forecasts that was asked for, not the cut one, so a rerun
  // starts from the same settings.
  return script + GenerateForecastsCall() + std::to_string(forecast_number_) + '\n';
}

HRESULT clPloverTimeSeriesTask::CreateResultObject(const clItemWriter& items,
                                                   ComPtr<IResults>* result) {
  const auto created = MakeObject<clPloverTimeSeriesResultCtrl>();
  RETURN_IF_FAILED(FillResultObject(items, *created));
  return CopyOut(result, created);
}

// The settings common to both kinds of analysis go first, then the figures of either the units or
// the file. The first failure ends the filling and leaves the object partly filled.
HRESULT clPloverTimeSeriesTask::FillResultObject(const clItemWriter& items, Result& result) const {
  RETURN_IF_FAILED(FillResultSettings(result));
  RETURN_IF_FAILED(result.put_SeasonalLength(season_length_));
  RETURN_IF_FAILED(result.put_ForecastNum(forecast_number_));
  RETURN_IF_FAILED(result.put_TimeStartValue(axis_.start));
  RETURN_IF_FAILED(result.put_TimeIncrementValue(axis_.increment));
  return units_.IsAuditingSelField() ? FillUnitFigures(items, result)
                                     : FillFileFigures(items, result);
}

// Without units the figures stand directly in the result: the MAPE as a property, and the values,
// seasonal indices and line coefficients as one item in each collection.
HRESULT clPloverTimeSeriesTask::FillFileFigures(const clItemWriter& items, Result& result) const {
  using enum enOBJECTSCOLL;
  const clTimeSeriesUnitRecord& file = records_.front();
  RETURN_IF_FAILED(result.put_MAPE(file.fit.mape));
  RETURN_IF_FAILED(items.AddItem(result, CollectionOf(RealDataColl), file.values));
  RETURN_IF_FAILED(items.AddItem(result, CollectionOf(SeasonalsColl), file.fit.seasonal_indices));
  return items.AddItem(result, CollectionOf(DSTrendLineCoeffColl), LineCoefficients(file.fit));
}

// The field name and the list of units are stored once. After that each unit adds one item under
// its key, with its own coefficients, MAPE, indices, count and values, and the result's own MAPE
// is left alone.
HRESULT clPloverTimeSeriesTask::FillUnitFigures(const clItemWriter& items, Result& result) const {
  RETURN_IF_FAILED(result.put_AuditUnitField(units_.AuditUnitFieldName()));
  RETURN_IF_FAILED(
      items.AddItem(result, CollectionOf(enOBJECTSCOLL::AuditUnitNameColl), UnitNames()));
  for (const clTimeSeriesUnitRecord& unit : records_) {
    RETURN_IF_FAILED(items.AddItem(result, UnitCollection{unit.key}, unit.FirstRecord(),
                                   LineCoefficients(unit.fit), unit.fit.mape,
                                   unit.fit.seasonal_indices, CountOf(unit.values), unit.values));
  }
  return S_OK;
}

}  // namespace plover
