#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_task.h"
#include "analysis/ctrl_interfaces.h"
#include "analysis/series.h"
#include "analysis/series_result.h"

namespace plover {

// The strings of a series task that the shared code shows.
struct SeriesTexts {
  NameTexts names;
  std::array<StringId, 4> quarters;

  FieldTexts period;
  FieldTexts actual_value;
  FieldTexts forecast_period;
  FieldTexts forecast;

  StringId field_label;
  StringId unit_field_label;
  StringId all_units_label;
  StringId source_label;
  StringId forecast_number_label;
  StringId start_label;
  StringId increment_label;
  StringId unit_without_records;  // takes the unit's key
};

// One pass of an analysis that fits a model to each series and forecasts from it. This class reads
// the series and lays out outputs and history; the derived class brings the model.
class clSeriesTask : public clAnalysisTask {
 protected:
  // `task` is a clSeriesCtrl.
  template <class Task>
  clSeriesTask(Task& task, const Pass& pass, const SeriesTexts& texts)
      : clAnalysisTask(task, task,
                       pass.kind == enOUTPUTKIND::OutputDB ? &task.SelectedFields() : nullptr,
                       texts.names.default_name, pass),
        field_name_(task.SeriesField().ToUtf8()),
        settings_(task),
        texts_(texts) {}

  // The series of the run, in the order of their keys.
  virtual size_t SeriesCount() const = 0;
  virtual const clSeries& SeriesAt(size_t index) const = 0;

  // The model in the output databases. Series are given by their index; periods count from 1.
  virtual HRESULT AddFitFields(clSchema& schema) const = 0;
  virtual void WriteFit(clRowWriter& row, size_t series, uint64_t period, double actual) const = 0;
  virtual HRESULT AddQualityFields(clSchema& schema) const = 0;
  virtual void WriteQuality(clRowWriter& row, size_t series) const = 0;
  virtual double Forecast(size_t series, uint64_t period) const = 0;
  // The period that the forecasts of a series follow.
  virtual uint64_t ForecastStart(const clSeries& series) const = 0;
  // Called as periods or forecasts of a series are written, for a model that records that start.
  virtual void KeepForecastStartForHistory(const clSeries& /*series*/) {}
  // How many forecasts the main output shows beside a series.
  virtual uint32_t ForecastsInMainOutput() const { return forecast_number_; }
  virtual std::string UnitFieldDescription() const { return UnitField().description; }

  // The model in the history: its one setting, and the script up to the time scale.
  virtual HistoryItem ModelHistoryItem() const = 0;
  virtual std::string BuildScript() const = 0;

  HRESULT TakeSettings() override;
  HRESULT PrepareRun(const clSchema& input_schema) override;
  HRESULT ReadSeries(clDataFile& input, clDataRecord& record, FieldIndex reference_field,
                     std::vector<clSeries>* series);
  // Lowers `count` to a unit's length and warns, once in a run, and only when there is an output.
  void CutForecastCount(uint32_t& count, const clSeries& unit, StringId warning);
  void QueueWarning(StringId warning);
  void SkipUnit(const clSeries& unit) { skipped_units_.push_back(unit.key); }

  // A field that is named after the analysed one, by default with its decimals.
  HRESULT AddValueField(clSchema& schema, const FieldTexts& texts,
                        std::optional<uint32_t> decimals = std::nullopt) const;
  const clFieldDefinition& UnitField() const { return unit_keys_.Field(); }
  std::string GenerateForecastsCall() const;

  HRESULT FillResultSettings(ISeriesResult& result) const;
  // The keys in the order in which a result lists them.
  std::vector<std::string> UnitNames() const;
  // For `clItemWriter::AddItem`: gives a result the collection of a unit.
  struct UnitCollection {
    BSTR key;
    HRESULT operator()(ISeriesResult& result, ComPtr<IDispatch>* collection) const;
  };
  // As a result holds a count.
  static int32_t CountOf(const std::vector<double>& values) {
    return static_cast<int32_t>(values.size());
  }

  static constexpr uint32_t kMapeDecimals = 2;

  const std::string field_name_;
  TimeAxis axis_;
  BOOL generate_forecast_ = 0;
  uint32_t forecast_number_ = 0;  // stays 0 without forecasts

 private:
  // series_output.cpp
  HRESULT AddOutputFields(clSchema& schema) override;
  HRESULT AddUnitField(clSchema& schema) const;
  static HRESULT AddLabelField(clSchema& schema, const FieldTexts& texts);
  HRESULT AddForecastFields(clSchema& schema) const;
  HRESULT WriteRecords(clRowWriter& rows) override;
  HRESULT WriteOutputRecords(clRowWriter& rows);
  HRESULT WriteDataRow(clRowWriter& row, const clDataRecord& record, size_t series,
                       uint64_t period);
  HRESULT WriteForecastRecords(clRowWriter& rows);
  HRESULT WriteMAPERecords(clRowWriter& rows);
  void WriteUnit(clRowWriter& row, const clSeries& series) const;
  void WriteForecast(clRowWriter& row, size_t series, uint64_t period) const;

  // series_history.cpp
  HRESULT RecordHistory() override;
  HRESULT WriteResultHistory();
  HRESULT WriteOutputHistory();
  HRESULT ListOutputItems(HistoryItems* items);
  HRESULT PostWarnings();
  HRESULT BuildOutputScript(std::string* script);
  std::string SettingsScript() const;

  ISeriesCtrl& settings_;
  const SeriesTexts& texts_;
  QuarterNames quarter_names_;
  FieldIndex field_index_ = kNoField;
  uint32_t field_decimals_ = 0;
  clUnitKeyReader unit_keys_;
  uint32_t data_cells_ = 0;  // of a row of the main output, before its forecast
  std::vector<StringId> queued_warnings_;
  std::vector<std::string> skipped_units_;
  bool forecast_cut_done_ = false;
};

// Gives a series task its records. They belong to the run, whose passes share them.
template <class Record>
class clSeriesTaskOf : public clSeriesTask {
 public:
  using Records = std::vector<Record>;

 protected:
  template <class Task>
  clSeriesTaskOf(Task& task, const Pass& pass, const SeriesTexts& texts, Records& records)
      : clSeriesTask(task, pass, texts), records_(records) {}

  size_t SeriesCount() const override { return records_.size(); }
  const clSeries& SeriesAt(size_t index) const override { return records_[index]; }

  Records& records_;
};

}  // namespace plover
