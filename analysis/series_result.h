// What the results of the series tasks have in common.
#pragma once

#include "hostapi/results.h"
#include "statistics/period_labels.h"

namespace plover {

// Setters store what they are given. Each result's dispatch table gives the members its own ids.
struct ISeriesResult : IResults {
  // The field that was analysed, and its decimals.
  virtual HRESULT get_fieldName(BSTR* name) = 0;
  virtual HRESULT put_fieldName(const BSTR& name) = 0;
  virtual HRESULT get_DecimalLength(int32_t* decimals) = 0;
  virtual HRESULT put_DecimalLength(int32_t decimals) = 0;

  virtual HRESULT get_IsGenerateForecasts(BOOL* on) = 0;
  virtual HRESULT put_IsGenerateForecasts(BOOL on) = 0;

  // How periods are labelled.
  virtual HRESULT get_TimeScale(enTIMESCALE* scale) = 0;
  virtual HRESULT put_TimeScale(enTIMESCALE scale) = 0;
  virtual HRESULT get_CalendarInfo(enCALENDAR* unit) = 0;
  virtual HRESULT put_CalendarInfo(enCALENDAR unit) = 0;
  virtual HRESULT get_ClockInfo(enCLOCK* unit) = 0;
  virtual HRESULT put_ClockInfo(enCLOCK unit) = 0;

  // Whether the run was per audit unit, and over all of them.
  virtual HRESULT get_IsAuditingSelField(BOOL* on) = 0;
  virtual HRESULT put_IsAuditingSelField(BOOL on) = 0;
  virtual HRESULT get_IsAuditingAllUnits(BOOL* on) = 0;
  virtual HRESULT put_IsAuditingAllUnits(BOOL on) = 0;
  // Gives a unit a collection for its figures, unless it has one.
  virtual HRESULT AddAuditUnit(const BSTR& unit) = 0;
  // That collection; E_UNEXPECTED for a unit that was never added.
  virtual HRESULT GetAuditUnitObjectColl(const BSTR& unit, ComPtr<IDispatch>* collection) = 0;

  // Has the host copy the records that `equation` admits from the attached database into a new
  // one. The client site is told of it unless it `is_temp`. S_FALSE when the user cancels.
  virtual HRESULT ExtractRecord(const BSTR& equation, const BSTR& file_name, BOOL is_temp) = 0;
};

}  // namespace plover
