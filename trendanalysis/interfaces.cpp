// The type library: the names and ids under which scripts and viewers reach the members.
#include "trendanalysis/interfaces.h"

namespace plover {

// Describes the task interface for late-bound callers. Each entry ties a member pointer to a fixed
// id and a name, and a property puts its getter and setter under one id, so `CreateDB` is 15 for
// reading and for writing. `BuildScript` writes calls to `TrendField` and `RefField` by these
// names, so renaming an entry breaks scripts already saved.
const TypeInfo& IPloverTrendAnalysisCtrl::Type() {
  using I = IPloverTrendAnalysisCtrl;
  // Built once, on the first call; callers get a reference to the same object each time. The last
  // argument links the type of `IInitTask` as the base. Members that come in through
  // `ISeriesCtrl`, such as `TimeScale`, are listed here by hand, since the chain goes straight to
  // `IInitTask`. A new member takes the next free id, 26, because renumbering would send callers
  // that hold an old id to another member.
  static const TypeInfo type{
      {
          Method<&I::Run>(1, "Run"),
          Method<&I::Validate>(2, "Validate"),
          Method<&I::PerformTask>(3, "PerformTask"),
          Method<&I::TrendField>(4, "TrendField"),
          Property<&I::get_GenerateForecast, &I::put_GenerateForecast>(5, "GenerateForecast"),
          Property<&I::get_ForecastStartValue, &I::put_ForecastStartValue>(6, "ForecastStartValue"),
          Property<&I::get_ForecastNumber, &I::put_ForecastNumber>(7, "ForecastNumber"),
          Property<&I::get_TimeScale, &I::put_TimeScale>(8, "TimeScale"),
          Property<&I::get_CalendarValue, &I::put_CalendarValue>(9, "CalendarValue"),
          Property<&I::get_ClockValue, &I::put_ClockValue>(10, "ClockValue"),
          Property<&I::get_TimeScaleStartValue, &I::put_TimeScaleStartValue>(11,
                                                                             "TimeScaleStartValue"),
          Property<&I::get_TimeScaleIncrement, &I::put_TimeScaleIncrement>(12,
                                                                           "TimeScaleIncrement"),
          Property<&I::get_CreateResult, &I::put_CreateResult>(13, "CreateResult"),
          Property<&I::get_ResultName, &I::put_ResultName>(14, "ResultName"),
          Property<&I::get_CreateDB, &I::put_CreateDB>(15, "CreateDB"),
          Property<&I::get_OutputDBName, &I::put_OutputDBName>(16, "OutputDBName"),
          Method<&I::RefField>(17, "RefField"),
          Property<&I::get_AuditUnitField, &I::put_AuditUnitField>(18, "AuditUnitField"),
          Method<&I::AddAuditUnit>(19, "AddAuditUnit"),
          Property<&I::get_CreateForecastDB, &I::put_CreateForecastDB>(20, "CreateForecastDB"),
          Property<&I::get_CreateMAPEDB, &I::put_CreateMAPEDB>(21, "CreateMAPEDB"),
          Property<&I::get_CreateAnyDB, &I::put_CreateAnyDB>(22, "CreateAnyDB"),
          Method<&I::GenerateForecasts>(23, "GenerateForecasts"),
          Method<&I::TimeScaleStartAndIncrement>(24, "TimeScaleStartAndIncrement"),
          Method<&I::UniqueFileName>(25, "UniqueFileName"),
      },
      &IInitTask::Type()};
  return type;
}

// Describes the result interface in the same way, with its own numbering: `TimeScale` is 2 here
// but 8 on the task, and `AddAuditUnit` is 17 here but 19 there, so an id means nothing without
// its interface.
const TypeInfo& IPloverTrendAnalysisResultCtrl::Type() {
  using I = IPloverTrendAnalysisResultCtrl;
  // The base here is `IResults`, and the members that come in through `ISeriesResult` are again
  // listed one by one. The spelling `fieldName` with a small first letter is the name callers see
  // and has to stay as it is. The next free id is 22.
  static const TypeInfo type{
      {
          Method<&I::GetForecastInfo>(1, "GetForecastInfo"),
          Property<&I::get_TimeScale, &I::put_TimeScale>(2, "TimeScale"),
          Property<&I::get_CalendarInfo, &I::put_CalendarInfo>(3, "CalendarInfo"),
          Property<&I::get_ClockInfo, &I::put_ClockInfo>(4, "ClockInfo"),
          Method<&I::TimeStartIncrementInfo>(5, "TimeStartIncrementInfo"),
          Method<&I::TrendLineInfo>(6, "TrendLineInfo"),
          Method<&I::ForecastsLineInfo>(7, "ForecastsLineInfo"),
          Method<&I::RealDataColl>(8, "RealDataColl"),
          Method<&I::RealDataInfo>(9, "RealDataInfo"),
          Property<&I::get_IsGenerateForecasts, &I::put_IsGenerateForecasts>(10,
                                                                             "IsGenerateForecasts"),
          Property<&I::get_fieldName, &I::put_fieldName>(11, "fieldName"),
          Method<&I::RefFieldsRealDataColl>(12, "RefFieldsRealDataColl"),
          Property<&I::get_RefFieldName, &I::put_RefFieldName>(13, "RefFieldName"),
          Property<&I::get_IsAuditingSelField, &I::put_IsAuditingSelField>(14,
                                                                           "IsAuditingSelField"),
          Property<&I::get_AuditFieldName, &I::put_AuditFieldName>(15, "AuditFieldName"),
          Property<&I::get_IsAuditingAllUnits, &I::put_IsAuditingAllUnits>(16,
                                                                           "IsAuditingAllUnits"),
          Method<&I::AddAuditUnit>(17, "AddAuditUnit"),
          Method<&I::GetAuditUnitObjectColl>(18, "GetAuditUnitObjectColl"),
          Method<&I::AuditUnitNamesColl>(19, "AuditUnitNamesColl"),
          Property<&I::get_DecimalLength, &I::put_DecimalLength>(20, "DecimalLength"),
          Method<&I::ExtractRecord>(21, "ExtractRecord"),
      },
      &IResults::Type()};
  return type;
}

}  // namespace plover
