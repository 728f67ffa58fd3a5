// The dual interfaces of the trend analysis.
#pragma once

#include "analysis/ctrl_interfaces.h"
#include "analysis/series_result.h"

namespace plover {

struct IPloverTrendAnalysisCtrl : ISeriesCtrl {
  static constexpr IID kIid = Guid("{144E7539-1503-4C1E-98D2-12FA372FA299}");
  static const TypeInfo& Type();

  // The numeric field that is analysed.
  virtual HRESULT TrendField(const BSTR& name) = 0;
  // A numeric field that the result keeps beside it; empty for none.
  virtual HRESULT RefField(const BSTR& name) = 0;
  // The forecasts follow this period, and are drawn from the periods up to it. Per audit unit they
  // always follow the unit's last period.
  virtual HRESULT get_ForecastStartValue(uint32_t* period) = 0;
  virtual HRESULT put_ForecastStartValue(uint32_t period) = 0;
  // Sets `GenerateForecast`, `ForecastStartValue` and `ForecastNumber`.
  virtual HRESULT GenerateForecasts(bool on, uint32_t start, uint32_t count) = 0;
};

// Each collection holds one item. A unit's is: first record index, intercept, slope, forecast
// intercept, forecast slope, MAPE, then the values and the reference values, each behind its count.
struct IPloverTrendAnalysisResultCtrl : ISeriesResult {
  static constexpr IID kIid = Guid("{1E0446D5-90F8-44E1-9E03-9EB75FE21432}");
  static const TypeInfo& Type();

  // Forecast start and number of forecasts.
  virtual HRESULT GetForecastInfo(ComPtr<IDispatch>* collection) = 0;
  // Start and increment of the time scale.
  virtual HRESULT TimeStartIncrementInfo(ComPtr<IDispatch>* collection) = 0;
  virtual HRESULT get_RefFieldName(BSTR* name) = 0;
  virtual HRESULT put_RefFieldName(const BSTR& name) = 0;

  // Over the whole file: intercept, slope and MAPE of the trend line.
  virtual HRESULT TrendLineInfo(ComPtr<IDispatch>* collection) = 0;
  // Over the whole file: intercept and slope of the forecast line.
  virtual HRESULT ForecastsLineInfo(ComPtr<IDispatch>* collection) = 0;
  // Over the whole file: the values.
  virtual HRESULT RealDataColl(ComPtr<IDispatch>* collection) = 0;
  // Over the whole file: their minimum and maximum.
  virtual HRESULT RealDataInfo(ComPtr<IDispatch>* collection) = 0;
  // Over the whole file: the values of the reference field.
  virtual HRESULT RefFieldsRealDataColl(ComPtr<IDispatch>* collection) = 0;

  // Per audit unit: the unit field.
  virtual HRESULT get_AuditFieldName(BSTR* name) = 0;
  virtual HRESULT put_AuditFieldName(const BSTR& name) = 0;
  // Per audit unit: the keys of the units.
  virtual HRESULT AuditUnitNamesColl(ComPtr<IDispatch>* collection) = 0;
};

}  // namespace plover
