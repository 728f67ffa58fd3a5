// The type library: the names and ids under which scripts and viewers reach the members.
#include "timeseries/interfaces.h"

namespace plover {

// Builds the table on the first call and returns the same object on later ones; the language makes
// this initialisation happen once even with several threads. The type of the base interface is
// fetched during that call, so it is complete before this one refers to it.
const TypeInfo& IPloverTimeSeriesCtrl::Type() {
  using I = IPloverTimeSeriesCtrl;
  // The ids run from 1 to 24 without a gap. A caller bound to a number reaches whatever member has
  // it, so an existing id must keep its member, and a new member takes the next free number. A
  // property has one id for both directions: 18 reads the season length through get_SeasonalLength
  // and sets it through put_SeasonalLength. TimeSeriesField is a method, as the interface offers
  // no way to read it back.
  static const TypeInfo type{
      {
          Method<&I::Run>(1, "Run"),
          Method<&I::Validate>(2, "Validate"),
          Method<&I::PerformTask>(3, "PerformTask"),
          Method<&I::TimeSeriesField>(4, "TimeSeriesField"),
          Property<&I::get_GenerateForecast, &I::put_GenerateForecast>(5, "GenerateForecast"),
          Property<&I::get_ForecastNumber, &I::put_ForecastNumber>(6, "ForecastNumber"),
          Property<&I::get_TimeScale, &I::put_TimeScale>(7, "TimeScale"),
          Property<&I::get_CalendarValue, &I::put_CalendarValue>(8, "CalendarValue"),
          Property<&I::get_ClockValue, &I::put_ClockValue>(9, "ClockValue"),
          Property<&I::get_TimeScaleStartValue, &I::put_TimeScaleStartValue>(10,
                                                                             "TimeScaleStartValue"),
          Property<&I::get_TimeScaleIncrement, &I::put_TimeScaleIncrement>(11,
                                                                           "TimeScaleIncrement"),
          Property<&I::get_CreateResult, &I::put_CreateResult>(12, "CreateResult"),
          Property<&I::get_ResultName, &I::put_ResultName>(13, "ResultName"),
          Property<&I::get_CreateDB, &I::put_CreateDB>(14, "CreateDB"),
          Property<&I::get_OutputDBName, &I::put_OutputDBName>(15, "OutputDBName"),
          Property<&I::get_AuditUnitField, &I::put_AuditUnitField>(16, "AuditUnitField"),
          Method<&I::AddAuditUnit>(17, "AddAuditUnit"),
          Property<&I::get_SeasonalLength, &I::put_SeasonalLength>(18, "SeasonalLength"),
          Property<&I::get_CreateForecastDB, &I::put_CreateForecastDB>(19, "CreateForecastDB"),
          Property<&I::get_CreateMAPEDB, &I::put_CreateMAPEDB>(20, "CreateMAPEDB"),
          Property<&I::get_CreateAnyDB, &I::put_CreateAnyDB>(21, "CreateAnyDB"),
          Method<&I::GenerateForecasts>(22, "GenerateForecasts"),
          Method<&I::TimeScaleStartAndIncrement>(23, "TimeScaleStartAndIncrement"),
          Method<&I::UniqueFileName>(24, "UniqueFileName"),
      },
      &IInitTask::Type()};
  return type;
}

// Built once like the table above, but linked to the type of IResults in place of IInitTask.
const TypeInfo& IPloverTimeSeriesResultCtrl::Type() {
  using I = IPloverTimeSeriesResultCtrl;
  // These ids belong to this interface alone: SeasonalLength is 10 here but 18 in the table of the
  // task, so a number looked up for one object must not be used on the other. Some names differ as
  // well, such as ForecastNum here and ForecastNumber there.
  static const TypeInfo type{
      {
          Method<&I::GetObjectColl>(1, "GetObjectColl"),
          Property<&I::get_TimeScale, &I::put_TimeScale>(2, "TimeScale"),
          Property<&I::get_CalendarInfo, &I::put_CalendarInfo>(3, "CalendarInfo"),
          Property<&I::get_ClockInfo, &I::put_ClockInfo>(4, "ClockInfo"),
          Property<&I::get_IsGenerateForecasts, &I::put_IsGenerateForecasts>(5,
                                                                             "IsGenerateForecasts"),
          Property<&I::get_fieldName, &I::put_fieldName>(6, "fieldName"),
          Property<&I::get_IsAuditingSelField, &I::put_IsAuditingSelField>(7, "IsAuditingSelField"),
          Property<&I::get_AuditUnitField, &I::put_AuditUnitField>(8, "AuditUnitField"),
          Property<&I::get_IsAuditingAllUnits, &I::put_IsAuditingAllUnits>(9, "IsAuditingAllUnits"),
          Property<&I::get_SeasonalLength, &I::put_SeasonalLength>(10, "SeasonalLength"),
          Method<&I::AddAuditUnit>(11, "AddAuditUnit"),
          Method<&I::GetAuditUnitObjectColl>(12, "GetAuditUnitObjectColl"),
          Property<&I::get_ForecastNum, &I::put_ForecastNum>(13, "ForecastNum"),
          Property<&I::get_TimeStartValue, &I::put_TimeStartValue>(14, "TimeStartValue"),
          Property<&I::get_TimeIncrementValue, &I::put_TimeIncrementValue>(15,
                                                                           "TimeIncrementValue"),
          Property<&I::get_MAPE, &I::put_MAPE>(16, "MAPE"),
          Property<&I::get_DecimalLength, &I::put_DecimalLength>(17, "DecimalLength"),
          Method<&I::ExtractRecord>(18, "ExtractRecord"),
      },
      &IResults::Type()};
  return type;
}

}  // namespace plover
