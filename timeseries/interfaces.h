// The dual interfaces of the time series analysis.
#pragma once

#include "analysis/ctrl_interfaces.h"
#include "analysis/series_result.h"

namespace plover {

struct IPloverTimeSeriesCtrl : ISeriesCtrl {
  static constexpr IID kIid = Guid("{F8B6F9E9-85B8-4601-B377-99F3390E6017}");
  static const TypeInfo& Type();

  // The numeric field that is analysed.
  virtual HRESULT TimeSeriesField(const BSTR& name) = 0;
  // The number of periods in one season.
  virtual HRESULT get_SeasonalLength(int32_t* length) = 0;
  virtual HRESULT put_SeasonalLength(int32_t length) = 0;
  // Sets `GenerateForecast` and `ForecastNumber`.
  virtual HRESULT GenerateForecasts(bool on, uint32_t count) = 0;
};

// The collections of a result. Each holds one item.
enum class enOBJECTSCOLL : int32_t {
  RealDataColl,          // over the whole file: the values
  SeasonalsColl,         // over the whole file: the seasonal indices
  DSTrendLineCoeffColl,  // over the whole file: deseasonalised intercept and slope, then the raw
  AuditUnitNameColl,     // per audit unit: the keys of the units
};

// A unit's item is: first record index, the four line coefficients, MAPE, the seasonal indices,
// then the values behind their count.
struct IPloverTimeSeriesResultCtrl : ISeriesResult {
  static constexpr IID kIid = Guid("{161DCD8E-CB6D-48E4-B9BD-4A482986D7DE}");
  static const TypeInfo& Type();

  // Makes the collection on first use. E_UNEXPECTED for an unknown type.
  virtual HRESULT GetObjectColl(enOBJECTSCOLL type, ComPtr<IDispatch>* collection) = 0;
  // The settings of the run.
  virtual HRESULT get_AuditUnitField(BSTR* name) = 0;
  virtual HRESULT put_AuditUnitField(const BSTR& name) = 0;
  virtual HRESULT get_SeasonalLength(int32_t* length) = 0;
  virtual HRESULT put_SeasonalLength(int32_t length) = 0;
  virtual HRESULT get_ForecastNum(uint32_t* count) = 0;
  virtual HRESULT put_ForecastNum(uint32_t count) = 0;
  virtual HRESULT get_TimeStartValue(int32_t* start) = 0;
  virtual HRESULT put_TimeStartValue(int32_t start) = 0;
  virtual HRESULT get_TimeIncrementValue(uint32_t* increment) = 0;
  virtual HRESULT put_TimeIncrementValue(uint32_t increment) = 0;
  // Over the whole file.
  virtual HRESULT get_MAPE(double* mape) = 0;
  virtual HRESULT put_MAPE(double mape) = 0;
};

}  // namespace plover
