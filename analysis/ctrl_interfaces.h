// What the dual interfaces of the task objects have in common. No setter checks its value:
// `Validate` does. Each task's dispatch table gives these members that task's ids.
#pragma once

#include "framework/fields_selector.h"
#include "hostapi/task.h"
#include "statistics/period_labels.h"

namespace plover {

struct IAnalysisCtrl : IInitTask {
  // Validates the settings and carries the task out. A failed run leaves no file and no result.
  virtual HRESULT Run() = 0;
  virtual HRESULT Validate() = 0;
  // The same as `Run`.
  virtual HRESULT PerformTask() = 0;

  virtual HRESULT get_CreateResult(BOOL* on) = 0;
  virtual HRESULT put_CreateResult(BOOL on) = 0;
  // A name that is not empty switches `CreateResult` on.
  virtual HRESULT get_ResultName(BSTR* name) = 0;
  virtual HRESULT put_ResultName(const BSTR& name) = 0;
  virtual HRESULT get_CreateDB(BOOL* on) = 0;
  virtual HRESULT put_CreateDB(BOOL on) = 0;
  // Only its title counts: output databases are created in the project folder.
  virtual HRESULT get_OutputDBName(BSTR* name) = 0;
  virtual HRESULT put_OutputDBName(const BSTR& name) = 0;

  // A name that is not empty makes the task work on all units of that field.
  virtual HRESULT get_AuditUnitField(BSTR* name) = 0;
  virtual HRESULT put_AuditUnitField(const BSTR& name) = 0;
  // Restricts the task to the units that were added.
  virtual HRESULT AddAuditUnit(const BSTR& unit) = 0;
};

// The tasks that take a field as a series and forecast it.
struct ISeriesCtrl : IFieldsSelector<IAnalysisCtrl> {
  virtual HRESULT get_GenerateForecast(BOOL* on) = 0;
  virtual HRESULT put_GenerateForecast(BOOL on) = 0;
  // How many periods are forecast.
  virtual HRESULT get_ForecastNumber(uint32_t* count) = 0;
  virtual HRESULT put_ForecastNumber(uint32_t count) = 0;

  // How periods are labelled.
  virtual HRESULT get_TimeScale(enTIMESCALE* scale) = 0;
  virtual HRESULT put_TimeScale(enTIMESCALE scale) = 0;
  virtual HRESULT get_CalendarValue(enCALENDAR* unit) = 0;
  virtual HRESULT put_CalendarValue(enCALENDAR unit) = 0;
  virtual HRESULT get_ClockValue(enCLOCK* unit) = 0;
  virtual HRESULT put_ClockValue(enCLOCK unit) = 0;
  virtual HRESULT get_TimeScaleStartValue(int32_t* start) = 0;
  virtual HRESULT put_TimeScaleStartValue(int32_t start) = 0;
  virtual HRESULT get_TimeScaleIncrement(uint32_t* increment) = 0;
  virtual HRESULT put_TimeScaleIncrement(uint32_t increment) = 0;
  virtual HRESULT TimeScaleStartAndIncrement(uint32_t start, uint32_t increment) = 0;

  // The companions of the main output, named after it.
  virtual HRESULT get_CreateForecastDB(BOOL* on) = 0;
  virtual HRESULT put_CreateForecastDB(BOOL on) = 0;
  virtual HRESULT get_CreateMAPEDB(BOOL* on) = 0;
  virtual HRESULT put_CreateMAPEDB(BOOL on) = 0;
  // All three output databases at once.
  virtual HRESULT get_CreateAnyDB(BOOL* on) = 0;
  virtual HRESULT put_CreateAnyDB(BOOL on) = 0;
  // A name like `wanted` under which none of the three exists. A script gets the path of the first
  // chosen output, the setup dialog the bare title.
  virtual HRESULT UniqueFileName(const BSTR& wanted, BSTR* unique) = 0;
};

inline HRESULT GetTimeAxis(ISeriesCtrl& task, TimeAxis* axis) {
  RETURN_IF_FAILED(task.get_TimeScale(&axis->scale));
  RETURN_IF_FAILED(task.get_CalendarValue(&axis->calendar));
  RETURN_IF_FAILED(task.get_ClockValue(&axis->clock));
  RETURN_IF_FAILED(task.get_TimeScaleStartValue(&axis->start));
  return task.get_TimeScaleIncrement(&axis->increment);
}

}  // namespace plover
