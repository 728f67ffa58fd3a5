// The type library: the names and ids under which scripts and viewers reach the members.
#include "correlation/interfaces.h"

namespace plover {

// The table is built on the first call and lives until the program ends, so the reference stays
// valid.
const TypeInfo& IPloverCorrelationCtrl::Type() {
  using I = IPloverCorrelationCtrl;
  // Scripts may hold on to the numbers, so a member keeps its id and a new one takes the next free
  // number. The base named at the end is `IInitTask`, not the C++ base `IAnalysisCtrl`, which is
  // why inherited members are listed here too.
  static const TypeInfo type{
      {
          Method<&I::Run>(1, "Run"),
          Method<&I::Validate>(2, "Validate"),
          Method<&I::PerformTask>(3, "PerformTask"),
          Property<&I::get_ResultName, &I::put_ResultName>(4, "ResultName"),
          Method<&I::AddFieldForCorrelation>(5, "AddFieldForCorrelation"),
          Property<&I::get_AuditUnitField, &I::put_AuditUnitField>(6, "AuditUnitField"),
          Method<&I::AddAuditUnit>(7, "AddAuditUnit"),
          Property<&I::get_CreateResult, &I::put_CreateResult>(8, "CreateResult"),
          Property<&I::get_CreateDB, &I::put_CreateDB>(9, "CreateDB"),
          Property<&I::get_OutputDBName, &I::put_OutputDBName>(10, "OutputDBName"),
      },
      &IInitTask::Type()};
  return type;
}

const TypeInfo& IPloverCorrResultCtrl::Type() {
  using I = IPloverCorrResultCtrl;
  // Ids start at 1 again, as they count within one interface. A property has one id for its getter
  // and setter.
  static const TypeInfo type{
      {
          Method<&I::GetCorrelationFieldNames>(1, "GetCorrelationFieldNames"),
          Method<&I::GetCorrelationValues>(2, "GetCorrelationValues"),
          Property<&I::get_DBFileName, &I::put_DBFileName>(3, "DBFileName"),
          Property<&I::get_SelectAuditField, &I::put_SelectAuditField>(4, "SelectAuditField"),
          Method<&I::GetAddAuditUnits>(5, "GetAddAuditUnits"),
          Property<&I::get_AuditAllUnits, &I::put_AuditAllUnits>(6, "AuditAllUnits"),
      },
      &IResults::Type()};
  return type;
}

}  // namespace plover
