/*
 * Provides the two objects that a script starts with, one for a database and one for the client.
 * Each has a type table that ties member names to interface methods, so a call by name ends in the
 * matching override. They do little themselves: tasks, files and databases come from the session,
 * and unique result names from the database's services. A database opened through the client is
 * wrapped in the same class as the first, so it offers the same members.
 */
#include "host/script/script_objects.h"

#include "hostapi/database_services.h"
#include "platform/com/type_info.h"
#include "platform/files.h"
#include "platform/text.h"

namespace plover::host {
namespace {

struct IScriptDatabase : Extends<IDispatch> {
  static constexpr IID kIid = Guid("{7BD2EF9F-203B-400C-9C06-48A89CA3E55F}");
  static const TypeInfo& Type() {
    // A method needs a row here besides its declaration, with an id of its own, or a script cannot
    // reach it by name.
    static const TypeInfo type{{
        Method<&IScriptDatabase::TrendAnalysis>(1, "TrendAnalysis"),
        Method<&IScriptDatabase::TimeSeriesAnalysisTask>(2, "TimeSeriesAnalysisTask"),
        Method<&IScriptDatabase::Correlation>(3, "Correlation"),
        Method<&IScriptDatabase::UniqueResultName>(4, "UniqueResultName"),
    }};
    return type;
  }

  // Each makes a new task that has this database as its input.
  virtual HRESULT TrendAnalysis(ComPtr<IDispatch>* task) = 0;
  virtual HRESULT TimeSeriesAnalysisTask(ComPtr<IDispatch>* task) = 0;
  virtual HRESULT Correlation(ComPtr<IDispatch>* task) = 0;
  // The name, with a number when a stored result has it.
  virtual HRESULT UniqueResultName(const BSTR& name, BSTR* unique) = 0;
};

struct IScriptClient : Extends<IDispatch> {
  static constexpr IID kIid = Guid("{8598F3AC-D22F-4FDB-A36D-56C18C533AEE}");
  static const TypeInfo& Type() {
    static const TypeInfo type{{
        Method<&IScriptClient::UniqueFileName>(1, "UniqueFileName"),
        Method<&IScriptClient::OpenDatabase>(2, "OpenDatabase"),
    }};
    return type;
  }

  // The path of a database of this title in the project, with a number when the title is taken.
  virtual HRESULT UniqueFileName(const BSTR& name, BSTR* path) = 0;
  // The name may lack the extension.
  virtual HRESULT OpenDatabase(const BSTR& name, ComPtr<IDispatch>* database) = 0;
};

std::string WithExtension(const std::string& name) {
  // Case is ignored, and a name that has the extension stays as it was spelt. Any other ending
  // counts as part of the name, and the extension is added after it.
  const bool has_it = EqualsIgnoringCase(SplitPath(name).extension, kDatabaseExtension);
  return has_it ? name : name + std::string(kDatabaseExtension);
}

class ScriptDatabase : public Implements<IDispatchImpl<IScriptDatabase>> {
 public:
  ScriptDatabase(TaskSession& session, ComPtr<IComDatabase> database)
      : session_(session), database_(std::move(database)) {}

  HRESULT TrendAnalysis(ComPtr<IDispatch>* task) override {
    // The task gets the database of this object, which need not be the one first bound to `db`;
    // the dereference requires that it is not null.
    return session_.CreateTask(kTrendTask, *database_, task);
  }
  HRESULT TimeSeriesAnalysisTask(ComPtr<IDispatch>* task) override {
    return session_.CreateTask(kTimeSeriesTask, *database_, task);
  }
  HRESULT Correlation(ComPtr<IDispatch>* task) override {
    return session_.CreateTask(kCorrelationTask, *database_, task);
  }

  HRESULT UniqueResultName(const BSTR& name, BSTR* unique) override {
    ComPtr<IDatabaseServices> services;
    RETURN_IF_FAILED(Query(database_, &services));
    // A copy, because MakeUniqueResultName changes the name it is given, and `name` is the
    // caller's and const.
    BSTR candidate = name;
    RETURN_IF_FAILED(MakeUniqueResultName(*services, candidate));
    return CopyOut(unique, candidate);
  }

 private:
  // Held by reference, so the session must outlive this object, even one that a script still keeps
  // in a variable.
  TaskSession& session_;
  ComPtr<IComDatabase> database_;
};

class ScriptClient : public Implements<IDispatchImpl<IScriptClient>> {
 public:
  explicit ScriptClient(TaskSession& session) : session_(session) {}

  HRESULT UniqueFileName(const BSTR& name, BSTR* path) override {
    // Adding the extension before splitting makes it the part that is cut off. A title such as
    // "Q1.2" thus stays whole, where a direct split would take ".2" for the extension.
    const std::string title = SplitPath(WithExtension(name.ToUtf8())).title;
    BSTR unique;
    RETURN_IF_FAILED(session_.host().ProjectFiles()->GetUniqueFileName(title, 0, false, &unique));
    return CopyOut(path, unique.ToUtf8() + std::string(kDatabaseExtension));
  }

  HRESULT OpenDatabase(const BSTR& name, ComPtr<IDispatch>* database) override {
    ComPtr<IComDatabase> opened;
    RETURN_IF_FAILED(session_.host().OpenDatabase(WithExtension(name.ToUtf8()), &opened));
    // The wrapper shares this session, so tasks made from the opened database are created by the
    // same session as those of `db`.
    return CopyOut(database, MakeScriptDatabase(session_, opened));
  }

 private:
  TaskSession& session_;
};

}  // namespace

ComPtr<IDispatch> MakeScriptDatabase(TaskSession& session, ComPtr<IComDatabase> database) {
  return MakeObject<ScriptDatabase>(session, std::move(database));
}

ComPtr<IDispatch> MakeScriptClient(TaskSession& session) {
  return MakeObject<ScriptClient>(session);
}

}  // namespace plover::host
