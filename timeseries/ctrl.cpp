/*
 * Checks, stores and runs the settings of a time series task. Validate goes from the input through
 * the season, the field and the ranges to the outputs and stops at the first failure, so its order
 * decides which complaint is reported. The setup dialog and Run work on this same object, and
 * Serialize transfers its settings through an archive.
 */
#include "timeseries/ctrl.h"

#include "timeseries/dialog.h"
#include "timeseries/season_check.h"
#include "timeseries/strings.h"
#include "timeseries/task.h"

namespace plover {

clPloverTimeSeriesCtrl::clPloverTimeSeriesCtrl()
    : clSeriesCtrl(kClass, clPloverTimeSeriesTask::kTexts.names) {}

HRESULT clPloverTimeSeriesCtrl::GenerateForecasts(bool on, uint32_t count) {
  // Stored even when the forecast is off; Validate looks at the number only when it is on.
  forecast_number_ = count;
  return put_GenerateForecast(on);
}

HRESULT clPloverTimeSeriesCtrl::Run() { return RunWith<clPloverTimeSeriesTask>(*this); }

// No question is asked about an output that exists: the host refuses to replace it.
HRESULT clPloverTimeSeriesCtrl::Validate() {
  if (!InputDatabase()) return S_OK;
  clSettingsCheck check(*this, *this, {text::kUnitFieldMissing, text::kUnitsWithoutRecords});
  RETURN_IF_FAILED(check.OpenInputDataFile());
  // Searched for once and then kept, so later changes of the units leave the ranges as they are.
  if (record_bound_ == 0) {
    RETURN_IF_FAILED(check.FindRecordBound(SmallUnits::kIgnore, &record_bound_));
  }
  if (const auto complaint = CheckSeasonalLength(season_length_, record_bound_)) {
    return check.ReportInvalid(*complaint);
  }
  RETURN_IF_FAILED(check.CheckNumericField(series_field_, text::kFieldNotNumeric));
  if (generate_forecast_) {
    RETURN_IF_FAILED(
        check.CheckRange(forecast_number_, {1, record_bound_}, text::kWrongForecastNumber));
  }
  RETURN_IF_FAILED(
      check.CheckTimeAxis(axis_, record_bound_, text::kWrongStart, text::kWrongIncrement));
  RETURN_IF_FAILED(CheckOutputChoice(check));
  if (outputs_.CreatesDatabase())
    RETURN_IF_FAILED(check.CheckOutputName(outputs_.db_name.ToUtf8()));
  // The setup dialog holds the user to the limit itself.
  return IsScriptMode() ? check.CheckRecordLimit(text::kTooManyInFile, text::kTooManyInUnits)
                        : S_OK;
}

// The order of the transfers is the stored layout. The version comes first, and nothing else is
// transferred if it fails.
HRESULT clPloverTimeSeriesCtrl::Serialize(Archive& archive) {
  if (!TransferVersion(archive)) return archive.status();
  TransferNamesAndScale(archive);
  TransferUnitChoice(archive);
  RETURN_IF_FAILED(archive.status());

  SelectedFields().Serialize(archive);
  archive.Transfer(season_length_, generate_forecast_);
  TransferCountsAndOutputs(archive);
  return ArchiveStatus(archive);
}

HRESULT clPloverTimeSeriesCtrl::ShowSetupDialog(ui::WindowHandle parent) {
  return clPloverTimeSeriesDlg(*this, parent).DoModal();
}

}  // namespace plover
