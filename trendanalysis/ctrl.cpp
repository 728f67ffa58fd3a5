/*
 * Holds the settings of a trend analysis, checks them and starts the task. Validate runs from the
 * cheap and basic conditions to the output files, and stops at the first failure. Its range checks
 * need record_bound_, which comes either from the dialog or from a count made here. Serialize
 * moves the settings through an archive in a fixed order, and the setup dialog works directly on
 * this object.
 */
#include "trendanalysis/ctrl.h"

#include "trendanalysis/dialog.h"
#include "trendanalysis/strings.h"
#include "trendanalysis/task.h"

namespace plover {

clPloverTrendAnalysisCtrl::clPloverTrendAnalysisCtrl()
    : clSeriesCtrl(kClass, clPloverTrendAnalysisTask::kTexts.names) {}

// Start and count are stored before the switch is set, and the status is that of the switch alone.
// The values are not checked here; Validate does that when forecasts are on.
HRESULT clPloverTrendAnalysisCtrl::GenerateForecasts(bool on, uint32_t start, uint32_t count) {
  forecast_start_ = start;
  forecast_number_ = count;
  return put_GenerateForecast(on);
}

HRESULT clPloverTrendAnalysisCtrl::Run() { return RunWith<clPloverTrendAnalysisTask>(*this); }

HRESULT clPloverTrendAnalysisCtrl::Validate() {
  // Without an input database there is nothing to check the settings against, and that counts as
  // success.
  if (!InputDatabase()) return S_OK;
  clSettingsCheck check(*this, *this, {text::kUnitFieldMissing, text::kUnitsWithoutRecords});
  RETURN_IF_FAILED(check.OpenInputDataFile());
  // Zero means that no bound is known yet. The dialog stores one through SetRecordBound, which
  // spares the count; the checks of forecasts and time axis below depend on it.
  if (record_bound_ == 0) {
    RETURN_IF_FAILED(check.FindRecordBound(SmallUnits::kCount, &record_bound_));
  }
  // The setup dialog holds the user to the limit itself.
  if (IsScriptMode()) {
    RETURN_IF_FAILED(check.CheckRecordLimit(text::kTooManyInFile, text::kTooManyInUnits));
  }
  RETURN_IF_FAILED(CheckNumericFields(check));
  if (generate_forecast_) RETURN_IF_FAILED(CheckForecasts(check));
  RETURN_IF_FAILED(
      check.CheckTimeAxis(axis_, record_bound_, text::kWrongStart, text::kWrongIncrement));
  RETURN_IF_FAILED(CheckOutputChoice(check));
  return CheckOutputFiles(check);
}

HRESULT clPloverTrendAnalysisCtrl::CheckNumericFields(const clSettingsCheck& check) const {
  RETURN_IF_FAILED(check.CheckNumericField(series_field_, text::kFieldNotNumeric));
  // The reference field is optional, so an empty name passes. A name that is given must belong to
  // a numeric field, like the series field.
  if (reference_field_.IsEmpty()) return S_OK;
  bool numeric = false;
  RETURN_IF_FAILED(check.IsNumericField(reference_field_, &numeric));
  return numeric ? S_OK : Errors().ReportError(text::kFieldNotNumeric);
}

// A line needs two values, so the earliest start is 2. With a bound of 12 the start is checked
// against 2 to 12 and the number of forecasts against 1 to 12.
HRESULT clPloverTrendAnalysisCtrl::CheckForecasts(const clSettingsCheck& check) const {
  RETURN_IF_FAILED(
      check.CheckRange(forecast_start_, {2, record_bound_}, text::kWrongForecastStart));
  return check.CheckRange(forecast_number_, {1, record_bound_}, text::kWrongForecastNumber);
}

// Each name is checked before the question about overwriting it, so the user is not asked about a
// name that is refused anyway.
HRESULT clPloverTrendAnalysisCtrl::CheckOutputFiles(const clSettingsCheck& check) const {
  for (const OutputFile& file : OutputFiles()) {
    RETURN_IF_FAILED(check.CheckOutputName(file.name));
    RETURN_IF_FAILED(check.ConfirmOverwrite(file.name));
  }
  return S_OK;
}

// The order of the transfers is the stored layout. The version goes first, and if it fails nothing
// else is touched.
HRESULT clPloverTrendAnalysisCtrl::Serialize(Archive& archive) {
  if (!TransferVersion(archive)) return archive.status();
  TransferNamesAndScale(archive);
  archive.Transfer(reference_field_);
  TransferUnitChoice(archive);
  // The status is checked here so that the selected fields are not processed after a failed
  // transfer.
  RETURN_IF_FAILED(archive.status());

  SelectedFields().Serialize(archive);
  archive.Transfer(generate_forecast_, forecast_start_);
  TransferCountsAndOutputs(archive);
  return ArchiveStatus(archive);
}

HRESULT clPloverTrendAnalysisCtrl::ShowSetupDialog(ui::WindowHandle parent) {
  return clPloverTrendAnalysisDlg(*this, parent).DoModal();
}

}  // namespace plover
