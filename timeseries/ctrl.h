/*
 * Declares the control that holds the settings of a time series task and offers them to scripts
 * and to the setup dialog. The season length is taken in as given and judged later by Validate.
 * What the series tasks share is inherited from clSeriesCtrl.
 */
#pragma once

#include "analysis/series_ctrl.h"
#include "timeseries/interfaces.h"

namespace plover {

// The task object of the time series analysis.
class clPloverTimeSeriesCtrl : public clSeriesCtrl<IPloverTimeSeriesCtrl> {
 public:
  static constexpr ClassInfo kClass{.clsid = Guid("{EAB069A0-F538-4418-A07D-101414481E2D}"),
                                    .version_independent_prog_id = "ORDO.PloverTimeSeriesCtrl",
                                    .description = "PloverTimeSeriesCtrl Class",
                                    .registry_script = 103};

  clPloverTimeSeriesCtrl();

  HRESULT Run() override;
  HRESULT Validate() override;

  HRESULT TimeSeriesField(const BSTR& name) override { return ChangeName(series_field_, name); }
  HRESULT get_SeasonalLength(int32_t* length) override { return CopyOut(length, season_length_); }
  HRESULT put_SeasonalLength(int32_t length) override { return Change(season_length_, length); }
  HRESULT GenerateForecasts(bool on, uint32_t count) override;
  // These two keep the very value, and stored settings hold it.
  HRESULT put_CreateForecastDB(BOOL on) override { return Change(outputs_.create_forecast_db, on); }
  HRESULT put_CreateMAPEDB(BOOL on) override { return Change(outputs_.create_mape_db, on); }

 private:
  HRESULT ShowSetupDialog(ui::WindowHandle parent) override;
  HRESULT Serialize(Archive& archive) override;

  // One divides every record count, so with this default only the demand for two full seasons
  // remains: at least two records.
  int32_t season_length_ = 1;
};

}  // namespace plover
