#pragma once

#include <memory>
#include <vector>

#include "analysis/analysis_ctrl.h"
#include "analysis/output_run.h"
#include "analysis/settings_check.h"
#include "framework/host_files.h"
#include "hostapi/status.h"
#include "platform/text.h"

namespace plover {

// The task object of an analysis over series, with the settings of ISeriesCtrl.
template <class Dual>
class clSeriesCtrl : public clAnalysisCtrl<Dual, IFieldsSelectorImpl> {
  using Analysis = clAnalysisCtrl<Dual, IFieldsSelectorImpl>;

 public:
  HRESULT get_GenerateForecast(BOOL* on) override { return CopyOut(on, generate_forecast_); }
  HRESULT put_GenerateForecast(BOOL on) override { return Change(generate_forecast_, on != 0); }
  HRESULT get_ForecastNumber(uint32_t* count) override { return CopyOut(count, forecast_number_); }
  HRESULT put_ForecastNumber(uint32_t count) override { return Change(forecast_number_, count); }

  HRESULT get_TimeScale(enTIMESCALE* scale) override { return CopyOut(scale, axis_.scale); }
  HRESULT put_TimeScale(enTIMESCALE scale) override { return Change(axis_.scale, scale); }
  HRESULT get_CalendarValue(enCALENDAR* unit) override { return CopyOut(unit, axis_.calendar); }
  HRESULT put_CalendarValue(enCALENDAR unit) override { return Change(axis_.calendar, unit); }
  HRESULT get_ClockValue(enCLOCK* unit) override { return CopyOut(unit, axis_.clock); }
  HRESULT put_ClockValue(enCLOCK unit) override { return Change(axis_.clock, unit); }
  HRESULT get_TimeScaleStartValue(int32_t* start) override { return CopyOut(start, axis_.start); }
  HRESULT put_TimeScaleStartValue(int32_t start) override { return Change(axis_.start, start); }
  HRESULT get_TimeScaleIncrement(uint32_t* step) override { return CopyOut(step, axis_.increment); }
  HRESULT put_TimeScaleIncrement(uint32_t step) override { return Change(axis_.increment, step); }
  HRESULT TimeScaleStartAndIncrement(uint32_t start, uint32_t increment) override {
    axis_.start = static_cast<int32_t>(start);
    return Change(axis_.increment, increment);
  }

  HRESULT get_CreateForecastDB(BOOL* on) override {
    return CopyOut(on, outputs_.create_forecast_db);
  }
  HRESULT get_CreateMAPEDB(BOOL* on) override { return CopyOut(on, outputs_.create_mape_db); }
  HRESULT get_CreateAnyDB(BOOL* on) override {
    return CopyOut(on,
                   outputs_.create_db && outputs_.create_forecast_db && outputs_.create_mape_db);
  }
  HRESULT put_CreateAnyDB(BOOL on) override {
    outputs_.create_forecast_db = outputs_.create_mape_db = on != 0;
    return this->put_CreateDB(on);
  }

  // A script passes on what `UniqueFileName` gave it, with the suffix that the run adds itself.
  HRESULT put_OutputDBName(const BSTR& name) override {
    if (!this->IsScriptMode() || name.IsNull()) return this->ChangeName(outputs_.db_name, name);
    std::string stripped = name.ToUtf8();
    for (const OutputFile& file : this->OutputFiles()) {
      stripped = ReplaceAll(stripped, names_.Suffix(file.kind), "");
    }
    return this->ChangeName(outputs_.db_name, stripped);
  }

  HRESULT UniqueFileName(const BSTR& wanted, BSTR* unique) override {
    if (!unique) return E_POINTER;
    std::string folder;
    std::string title;
    RETURN_IF_FAILED(FindFreeOutputTitle(wanted.ToUtf8(), names_, &folder, &title));
    if (!this->IsScriptMode()) return CopyOut(unique, title);
    const std::vector<OutputFile> files = this->OutputFiles();
    const std::string suffix = files.empty() ? "" : names_.Suffix(files.front().kind);
    return CopyOut(unique, folder + title + suffix + GetDatabaseFileExtension());
  }

  // The field that is analysed.
  const BSTR& SeriesField() const { return series_field_; }
  // The length of the longest series. The first validation finds it, unless the dialog has.
  void SetRecordBound(int32_t bound) { record_bound_ = bound; }

 protected:
  using Analysis::Change;
  using Analysis::names_;
  using Analysis::outputs_;

  clSeriesCtrl(const ClassInfo& info, const NameTexts& names)
      : Analysis(info, AppErrorRecord::Texts::kOwnFirst, names) {}

  // The body of `Run`. The first pass leaves the series and their fits for those that follow.
  template <class Computation, class Self>
  HRESULT RunWith(Self& self) {
    RETURN_IF_FAILED(this->Validate());
    if (!this->InputDatabase()) return this->Errors().RecordError(TASK_E_NOINPUT);

    typename Computation::Records records;
    const std::vector<OutputFile> files = this->OutputFiles();
    clOutputRun run(*this, outputs_, ListUndeletedFiles);
    RETURN_IF_FAILED(run.RunPasses(files, [&](const Pass& pass) {
      return std::make_unique<Computation>(self, pass, records);
    }));
    run.ReportToClientSite(NamesOf(files));
    return S_OK;
  }

  // A script that never names a result wants none.
  HRESULT CheckOutputChoice(const clSettingsCheck& check) {
    if (outputs_.result_name.IsNull()) outputs_.create_result = 0;
    return check.CheckOutputChoice(outputs_, names_.default_name);
  }

  // The stretches that the settings streams of the series tasks share.
  void TransferNamesAndScale(Archive& archive) {
    archive.Transfer(this->DatabaseName(), outputs_.db_name, outputs_.result_name, series_field_,
                     axis_.scale, axis_.calendar, axis_.clock);
  }
  void TransferUnitChoice(Archive& archive) {
    archive.Transfer(this->per_unit_);
    if (!this->per_unit_) return;
    archive.Transfer(this->unit_field_, this->all_units_);
    archive.TransferList(this->units_);
  }
  void TransferCountsAndOutputs(Archive& archive) {
    archive.Transfer(forecast_number_, axis_.start, axis_.increment, outputs_.create_result,
                     outputs_.create_db, outputs_.create_forecast_db, outputs_.create_mape_db);
  }

  BSTR series_field_;
  BOOL generate_forecast_ = 0;
  uint32_t forecast_number_ = 1;
  TimeAxis axis_;
  int32_t record_bound_ = 0;
};

}  // namespace plover
