// The dispatch tables of the host's dual interfaces. Their ids leave the small numbers to the
// interfaces that extend them.
#include "hostapi/data_collection.h"
#include "hostapi/net_task.h"
#include "hostapi/results.h"
#include "hostapi/task.h"

namespace plover {

// Builds the tables through which calls by name or id reach the members of the dual interfaces.
// Each Type() holds its table in a local static, made on the first call and shared by all later
// ones, so pointers to it and to its members stay valid while the program runs. A lookup in
// TypeInfo searches a table's own members first and then follows its base, which is how the tables
// of tasks and results also offer the error members listed here.
const TypeInfo& IAppErrorInfo::Type() {
  using I = IAppErrorInfo;
  static const TypeInfo type{{
      Method<&I::get_GetErrorCode>(1001, "GetErrorCode"),
      Method<&I::get_GetErrorString>(1002, "GetErrorString"),
      Method<&I::get_GetHResult>(1003, "GetHResult"),
  }};
  return type;
}

const TypeInfo& IInitTask::Type() {
  using I = IInitTask;
  // The second part is the base table, and asking for it here makes sure it exists first. A call
  // of "GetErrorCode" on a task finds no match among 2001 to 2012, goes on to the base and gets
  // 1001. An id or name used in both tables would hide the member of the base.
  static const TypeInfo type{
      {
          Method<&I::DisplaySetupDialog>(2001, "DisplaySetupDialog"),
          Method<&I::GetResultActiveX>(2002, "GetResultActiveX"),
          Method<&I::GetResultDataObject>(2003, "GetResultDataObject"),
          Property<&I::get_Database, &I::put_Database>(2004, "Database"),
          Method<&I::OpenVQD>(2005, "OpenVQD"),
          Property<&I::get_BatchMode, &I::put_BatchMode>(2006, "BatchMode"),
          Property<&I::get_EditMode, &I::put_EditMode>(2007, "EditMode"),
          Method<&I::GetClientSite>(2008, "GetClientSite"),
          Method<&I::SetClientSite>(2009, "SetClientSite"),
          Method<&I::_SetIOrdoDocument>(2010, "_SetIOrdoDocument"),
          Property<&I::get_DisableProgressNotification, &I::put_DisableProgressNotification>(
              2011, "DisableProgressNotification"),
          Property<&I::get_UseTags, &I::put_UseTags>(2012, "UseTags"),
      },
      &IAppErrorInfo::Type()};
  return type;
}

const TypeInfo& IResults::Type() {
  using I = IResults;
  // Getters without a setter are listed as methods, since reading a property and calling a method
  // are the same kind of invocation, kCall. A script that reads "resultname" gets id 3002, as case
  // does not count, and so reaches get_ResultName.
  static const TypeInfo type{{
                                 Method<&I::get_ResultsControlProgID>(3001, "ResultsControlProgID"),
                                 Method<&I::get_ResultName>(3002, "ResultName"),
                                 Method<&I::AttachDatabase>(3003, "AttachDatabase"),
                                 Method<&I::SetClientSite>(3004, "SetClientSite"),
                                 Method<&I::GetClientSite>(3005, "GetClientSite"),
                                 Method<&I::get_DatabaseName>(3006, "DatabaseName"),
                                 Method<&I::SetResultName2>(3007, "SetResultName2"),
                                 Property<&I::get_ResultID, &I::put_ResultID>(3008, "ResultID"),
                                 Property<&I::get_Criteria, &I::put_Criteria>(3009, "Criteria"),
                                 Method<&I::SetTaskPusher>(3010, "SetTaskPusher"),
                                 Method<&I::GetTaskPusher>(3011, "GetTaskPusher"),
                             },
                             &IAppErrorInfo::Type()};
  return type;
}

const TypeInfo& INetTask::Type() {
  static const TypeInfo type{{
      Method<&INetTask::Validate>(1, "Validate"),
      Method<&INetTask::HandOverOutputDatabases>(2, "HandOverOutputDatabases"),
  }};
  return type;
}

const TypeInfo& IDataItem::Type() {
  // No base is given, so a lookup ends with these three members. IDataCollection can use the ids 1
  // to 3 again because neither table leads to the other.
  static const TypeInfo type{{
      Method<&IDataItem::AddValue>(1, "AddValue"),
      Method<&IDataItem::get_Count>(2, "Count"),
      Method<&IDataItem::GetValue>(3, "GetValue"),
  }};
  return type;
}

const TypeInfo& IDataCollection::Type() {
  static const TypeInfo type{{
      Method<&IDataCollection::Add>(1, "Add"),
      Method<&IDataCollection::get_Count>(2, "Count"),
      Method<&IDataCollection::GetItem>(3, "GetItem"),
  }};
  return type;
}

}  // namespace plover
