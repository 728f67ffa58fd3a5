// The part of clSeriesTask that writes the three output databases. Per audit unit, each of them
// starts with the unit field.
//
//   main       period, actual value, the fit; with forecasts also forecast period and forecast
//   forecast   forecast period, forecast
//   MAPE       the quality of the fit
#include <algorithm>

#include "analysis/series_task.h"

namespace plover {
namespace {

constexpr uint32_t kLabelLength = 11;

}  // namespace

HRESULT clSeriesTask::AddOutputFields(clSchema& schema) {
  if (units_.IsAuditingSelField()) RETURN_IF_FAILED(AddUnitField(schema));
  if (pass_.kind == enOUTPUTKIND::OutputForecastDB) return AddForecastFields(schema);
  if (pass_.kind == enOUTPUTKIND::OutputMAPEDB) return AddQualityFields(schema);

  const uint32_t fields_before = schema.NumberOfFields();
  RETURN_IF_FAILED(AddLabelField(schema, texts_.period));
  RETURN_IF_FAILED(AddValueField(schema, texts_.actual_value));
  RETURN_IF_FAILED(AddFitFields(schema));
  data_cells_ = schema.NumberOfFields() - fields_before;
  return generate_forecast_ ? AddForecastFields(schema) : S_OK;
}

HRESULT clSeriesTask::AddUnitField(clSchema& schema) const {
  const clFieldDefinition& field = UnitField();
  const std::string name = units_.AuditUnitFieldName().ToUtf8();
  const std::string description = UnitFieldDescription();
  switch (field.type) {
    case RawDataType::kNumeric:
      return schema.AddNumericFieldToNewSchema(name, field.decimals, description);
    case RawDataType::kDate:
      return schema.AddDateFieldToNewSchema(name, description);
    case RawDataType::kTime:
      return schema.AddTimeFieldToNewSchema(name, description);
    default:
      return schema.AddCharacterFieldToNewSchema(name, field.length, description);
  }
}

HRESULT clSeriesTask::AddLabelField(clSchema& schema, const FieldTexts& texts) {
  return schema.AddCharacterFieldToNewSchema(LoadString(texts.name), kLabelLength,
                                             LoadString(texts.description));
}

HRESULT clSeriesTask::AddValueField(clSchema& schema, const FieldTexts& texts,
                                    std::optional<uint32_t> decimals) const {
  return schema.AddNumericFieldToNewSchema(field_name_ + LoadString(texts.name),
                                           decimals.value_or(field_decimals_),
                                           LoadString(texts.description));
}

HRESULT clSeriesTask::AddForecastFields(clSchema& schema) const {
  RETURN_IF_FAILED(AddLabelField(schema, texts_.forecast_period));
  return AddValueField(schema, texts_.forecast);
}

HRESULT clSeriesTask::WriteRecords(clRowWriter& rows) {
  if (pass_.kind == enOUTPUTKIND::OutputForecastDB) return WriteForecastRecords(rows);
  if (pass_.kind == enOUTPUTKIND::OutputMAPEDB) return WriteMAPERecords(rows);
  return WriteOutputRecords(rows);
}

// Rows stay in the order of the input, where the units may alternate: each counts its own periods.
HRESULT clSeriesTask::WriteOutputRecords(clRowWriter& rows) {
  clDataFile& input = *GetInputDataFile();
  clDataRecord& record = *GetInputRecord();
  const bool per_unit = units_.IsAuditingSelField();

  std::vector<std::string_view> keys(SeriesCount());
  for (size_t i = 0; i < keys.size(); ++i) keys[i] = SeriesAt(i).key;
  std::vector<uint32_t> periods(SeriesCount());

  RETURN_IF_FAILED(ForEachRecord(input, record, *this, [&](uint32_t) {
    std::string_view key;
    if (per_unit) RETURN_IF_FAILED(unit_keys_.Read(record, &key));
    const auto found = std::ranges::lower_bound(keys, key);
    if (found == keys.end() || *found != key) return S_OK;
    const auto series = static_cast<size_t>(found - keys.begin());
    return WriteDataRow(rows, record, series, ++periods[series]);
  }));
  if (per_unit) return S_OK;

  // Forecasts that outnumber the records get rows of their own.
  for (uint32_t index = input.GetRecordCount(); index < forecast_number_; ++index) {
    rows.Skip(data_cells_);
    WriteForecast(rows, 0, ForecastStart(SeriesAt(0)) + index + 1);
    RETURN_IF_FAILED(rows.Append());
    RETURN_IF_FAILED(StepProgress(index));
  }
  return S_OK;
}

// The row of a series' n-th period also carries its n-th forecast.
HRESULT clSeriesTask::WriteDataRow(clRowWriter& row, const clDataRecord& record, size_t series,
                                   uint64_t period) {
  double actual = 0;
  RETURN_IF_FAILED(record.GetNumber(field_index_, &actual));
  row.CopyFrom(record);
  WriteUnit(row, SeriesAt(series));
  row.Text(PeriodLabel(axis_, period, quarter_names_));
  row.Number(actual);
  WriteFit(row, series, period, actual);

  KeepForecastStartForHistory(SeriesAt(series));
  const uint64_t last_period = ForecastStart(SeriesAt(series));
  if (period <= ForecastsInMainOutput()) WriteForecast(row, series, last_period + period);
  return row.Append();
}

HRESULT clSeriesTask::WriteForecastRecords(clRowWriter& rows) {
  StartProgress(uint64_t{forecast_number_} * SeriesCount());
  uint64_t written = 0;
  for (size_t series = 0; series < SeriesCount(); ++series) {
    KeepForecastStartForHistory(SeriesAt(series));
    const uint64_t last_period = ForecastStart(SeriesAt(series));
    for (uint64_t ahead = 1; ahead <= forecast_number_; ++ahead) {
      WriteUnit(rows, SeriesAt(series));
      WriteForecast(rows, series, last_period + ahead);
      RETURN_IF_FAILED(rows.Append());
      RETURN_IF_FAILED(StepProgress(written++));
    }
  }
  return S_OK;
}

HRESULT clSeriesTask::WriteMAPERecords(clRowWriter& rows) {
  StartProgress(SeriesCount());
  for (size_t series = 0; series < SeriesCount(); ++series) {
    WriteUnit(rows, SeriesAt(series));
    WriteQuality(rows, series);
    RETURN_IF_FAILED(rows.Append());
    RETURN_IF_FAILED(StepProgress(series));
  }
  return S_OK;
}

void clSeriesTask::WriteUnit(clRowWriter& row, const clSeries& series) const {
  if (!units_.IsAuditingSelField()) return;
  if (UnitField().type == RawDataType::kDate) {
    row.DateText(series.date_key);
  } else {
    row.Text(series.key);
  }
}

void clSeriesTask::WriteForecast(clRowWriter& row, size_t series, uint64_t period) const {
  row.Text(PeriodLabel(axis_, period, quarter_names_));
  row.Number(Forecast(series, period));
}

}  // namespace plover
