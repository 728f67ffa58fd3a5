/*
 * Declares the object that carries a finished time series analysis from the task to whoever reads
 * the result. The task fills it through the put methods, and readers use the matching get methods
 * and GetObjectColl. Simple values pass through CopyIn and CopyOut, whose status becomes the
 * status of the call. Serialize moves the same members through an archive.
 */
#pragma once

#include "analysis/series_result_ctrl.h"
#include "timeseries/interfaces.h"

namespace plover {

// The result of a time series analysis. It keeps figures and computes nothing.
class clPloverTimeSeriesResultCtrl : public clSeriesResultCtrl<IPloverTimeSeriesResultCtrl> {
 public:
  static constexpr ClassInfo kClass{.clsid = Guid("{C2A19637-A419-44AA-9356-397C6CAC3771}"),
                                    .version_independent_prog_id = "PloverTimeSeries.Plover",
                                    .description = "PloverTimeSeriesResultCtrl Class",
                                    .registry_script = 111};

  clPloverTimeSeriesResultCtrl();

  HRESULT GetObjectColl(enOBJECTSCOLL type, ComPtr<IDispatch>* collection) override;
  HRESULT get_AuditUnitField(BSTR* name) override { return CopyOut(name, unit_field_); }
  // The name is kept only up to its first zero character, so that characters behind a terminator
  // do not become part of the field name.
  HRESULT put_AuditUnitField(const BSTR& name) override {
    return CopyIn(unit_field_, name.UpToFirstZero());
  }
  HRESULT get_SeasonalLength(int32_t* length) override { return CopyOut(length, season_length_); }
  HRESULT put_SeasonalLength(int32_t length) override { return CopyIn(season_length_, length); }
  HRESULT get_ForecastNum(uint32_t* count) override { return CopyOut(count, forecast_number_); }
  HRESULT put_ForecastNum(uint32_t count) override { return CopyIn(forecast_number_, count); }
  HRESULT get_TimeStartValue(int32_t* start) override { return CopyOut(start, start_); }
  HRESULT put_TimeStartValue(int32_t start) override { return CopyIn(start_, start); }
  HRESULT get_TimeIncrementValue(uint32_t* step) override { return CopyOut(step, increment_); }
  HRESULT put_TimeIncrementValue(uint32_t step) override { return CopyIn(increment_, step); }
  HRESULT get_MAPE(double* mape) override { return CopyOut(mape, mape_); }
  HRESULT put_MAPE(double mape) override { return CopyIn(mape_, mape); }

 private:
  HRESULT Serialize(Archive& archive) override;

  // Until the task fills the object it describes a season of 1, one forecast, and a time axis that
  // starts at 1 and goes up by 1.
  int32_t season_length_ = 1;
  uint32_t forecast_number_ = 1;
  int32_t start_ = 1;
  uint32_t increment_ = 1;
  double mape_ = 0;
  // These three belong to an analysis of the whole file. With audit units the task adds the same
  // kinds of figures per unit instead.
  Collection values_;
  Collection seasonal_indices_;
  Collection line_coefficients_;
};

}  // namespace plover
