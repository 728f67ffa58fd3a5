/*
 * Takes a series analysis from its settings to its series, and copies what the run used into a
 * result object. PrepareRun has to succeed before ReadSeries, which depends on the field index and
 * unit keys found there. Warnings raised on the way are queued without repeats instead of being
 * shown at once.
 */
#include "analysis/series_task.h"

#include <algorithm>

namespace plover {

HRESULT clSeriesTask::TakeSettings() {
  RETURN_IF_FAILED(GetTimeAxis(settings_, &axis_));
  RETURN_IF_FAILED(settings_.get_GenerateForecast(&generate_forecast_));
  return generate_forecast_ ? settings_.get_ForecastNumber(&forecast_number_) : S_OK;
}

HRESULT clSeriesTask::PrepareRun(const clSchema& input_schema) {
  std::ranges::transform(texts_.quarters, quarter_names_.begin(), LoadString);

  // A failed lookup returns here, so the index is used below only for a field that was found.
  RETURN_IF_FAILED(input_schema.FindField(field_name_, &field_index_));
  field_decimals_ = input_schema.Fields()[field_index_].decimals;
  if (!units_.IsAuditingSelField()) return S_OK;
  return unit_keys_.Bind(input_schema, units_.AuditUnitFieldName().ToUtf8());
}

HRESULT clSeriesTask::ReadSeries(clDataFile& input, clDataRecord& record,
                                 FieldIndex reference_field, std::vector<clSeries>* series) {
  return ReadInputRecords(input, record, {field_index_, reference_field, units_, unit_keys_}, *this,
                          series);
}

void clSeriesTask::CutForecastCount(uint32_t& count, const clSeries& unit, StringId warning) {
  // With a count of 12 and a unit of 8 values, the count becomes 8. Equal numbers change nothing.
  // The cast below loses nothing, as the size is then smaller than a 32-bit count.
  if (!pass_.WritesOutput() || forecast_cut_done_ || count <= unit.values.size()) return;
  count = static_cast<uint32_t>(unit.values.size());
  forecast_cut_done_ = true;
  QueueWarning(warning);
}

void clSeriesTask::QueueWarning(StringId warning) {
  if (std::ranges::count(queued_warnings_, warning) == 0) queued_warnings_.push_back(warning);
}

HRESULT clSeriesTask::FillResultSettings(ISeriesResult& result) const {
  RETURN_IF_FAILED(result.put_fieldName(field_name_));
  RETURN_IF_FAILED(result.put_DecimalLength(static_cast<int32_t>(field_decimals_)));
  RETURN_IF_FAILED(result.put_IsGenerateForecasts(generate_forecast_));
  RETURN_IF_FAILED(result.put_TimeScale(axis_.scale));
  RETURN_IF_FAILED(result.put_CalendarInfo(axis_.calendar));
  RETURN_IF_FAILED(result.put_ClockInfo(axis_.clock));
  RETURN_IF_FAILED(result.put_IsAuditingSelField(units_.IsAuditingSelField()));
  // Without units the result keeps its own value for the all-units flag.
  if (!units_.IsAuditingSelField()) return S_OK;
  return result.put_IsAuditingAllUnits(units_.IsAuditingAllUnits());
}

std::vector<std::string> clSeriesTask::UnitNames() const {
  std::vector<std::string> names(SeriesCount());
  for (size_t i = 0; i < names.size(); ++i) names[i] = SeriesAt(i).key;
  // As text, "10" sorts before "2"; sorting by number puts 2 first. A name's position then need
  // not match its series index.
  if (UnitField().IsNumeric()) SortUnitNamesByNumber(names);
  return names;
}

HRESULT clSeriesTask::UnitCollection::operator()(ISeriesResult& result,
                                                 ComPtr<IDispatch>* collection) const {
  // Adding comes first because the lookup fails for an unknown unit. A repeated key is harmless:
  // the unit keeps the collection it has.
  RETURN_IF_FAILED(result.AddAuditUnit(key));
  return result.GetAuditUnitObjectColl(key, collection);
}

}  // namespace plover
