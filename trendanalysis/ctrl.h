/*
 * Declares the task object through which a script or the dialog sets up a trend analysis. Setters
 * store each value through ChangeName or Change, except GenerateForecasts, which takes three
 * settings at once. Validate compares them with the input, and Run hands the object to a
 * clPloverTrendAnalysisTask. The private checks are const and report through the clSettingsCheck
 * that Validate creates.
 */
#pragma once

#include "analysis/series_ctrl.h"
#include "trendanalysis/interfaces.h"

namespace plover {

// The task object of the trend analysis.
class clPloverTrendAnalysisCtrl : public clSeriesCtrl<IPloverTrendAnalysisCtrl> {
 public:
  static constexpr ClassInfo kClass{.clsid = Guid("{15E54B4B-ED77-4604-9D04-052333648C31}"),
                                    .version_independent_prog_id = "ORDO.PloverTrendAnalysisCtrl",
                                    .description = "PloverTrendAnalysisCtrl Class",
                                    .registry_script = 103};

  clPloverTrendAnalysisCtrl();

  HRESULT Run() override;
  HRESULT Validate() override;

  // Sets the field that the analysis is about, which the base class keeps as series_field_.
  HRESULT TrendField(const BSTR& name) override { return ChangeName(series_field_, name); }
  HRESULT RefField(const BSTR& name) override { return ChangeName(reference_field_, name); }
  HRESULT get_ForecastStartValue(uint32_t* period) override {
    return CopyOut(period, forecast_start_);
  }
  HRESULT put_ForecastStartValue(uint32_t period) override {
    return Change(forecast_start_, period);
  }
  HRESULT GenerateForecasts(bool on, uint32_t start, uint32_t count) override;
  // BOOL is an integer in which any value but 0 means true, hence the comparison before it is
  // stored as a bool.
  HRESULT put_CreateForecastDB(BOOL on) override {
    return Change(outputs_.create_forecast_db, on != 0);
  }
  HRESULT put_CreateMAPEDB(BOOL on) override { return Change(outputs_.create_mape_db, on != 0); }

  // The dialog reads the name here to select it in its list again.
  const BSTR& ReferenceField() const { return reference_field_; }

 private:
  HRESULT ShowSetupDialog(ui::WindowHandle parent) override;
  HRESULT Serialize(Archive& archive) override;

  HRESULT CheckNumericFields(const clSettingsCheck& check) const;
  HRESULT CheckForecasts(const clSettingsCheck& check) const;
  HRESULT CheckOutputFiles(const clSettingsCheck& check) const;

  // Empty when no reference field is chosen.
  BSTR reference_field_;
  // 2 is also the lowest start that CheckForecasts accepts.
  uint32_t forecast_start_ = 2;
};

}  // namespace plover
