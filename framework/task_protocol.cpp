/*
 * Carries out a task's dealings with its host, from taking in the input database to reopening a
 * stored result. A database arrives as an object, a storage or a file, and each way ends in
 * SetDatabase, which replaces `database_` and informs the derived class. With an input in place,
 * RunSetupDialog can show the dialog and then batch or run the task, and CreateOutput can open an
 * output. ReleaseStorage commits that output, whereas DiscardOutput drops it uncommitted. CloseAll
 * finishes pending output before it lets go of the input and the document.
 */
#include "framework/task_protocol.h"

#include <utility>

#include "framework/host_application.h"
#include "framework/strings.h"
#include "hostapi/client_site.h"
#include "hostapi/database_services.h"
#include "hostapi/net_task.h"
#include "hostapi/result_storage.h"
#include "hostapi/status.h"
#include "platform/com/class_table.h"
#include "platform/com/running_objects.h"
#include "platform/files.h"

namespace plover {
namespace {

constexpr std::string_view kTagReaderProgId = "FenwickTagReader.FenwickTagReader.1";

HRESULT MoveTaskPusher(IComDatabase* from, IComDatabase* to) {
  const auto old_services = As<IDatabaseServices>(from);
  const auto new_services = As<IDatabaseServices>(to);
  ComPtr<IUnknown> pusher;
  // Only S_OK means that there is a pusher to move; S_FALSE would pass Succeeded with nothing
  // delivered.
  if (!old_services || !new_services || old_services->get_TaskPusher(&pusher) != S_OK) return S_OK;
  return new_services->put_TaskPusher(pusher.get());
}

}  // namespace

HRESULT clTaskProtocol::FinalConstruct() {
  ComPtr<IDispatch> tag_reader;
  // The reader is created only to learn whether it can be, and is released on return. Its absence
  // turns tags off but does not fail construction.
  tags_available_ = Succeeded(CoCreateInstance(kTagReaderProgId, &tag_reader)) &&
                    HostRunMode() == RunMode::kDesktop;
  return S_OK;
}

HRESULT clTaskProtocol::GetDatabase(ComPtr<IUnknown>* database) {
  if (!database) return errors_.RecordError(E_INVALIDARG);
  if (!database_) return errors_.ReportError(text::kNoFileChosen);
  return errors_.RecordError(CopyOut(database, database_));
}

HRESULT clTaskProtocol::SetDatabase(IUnknown* object) {
  const auto database = As<IComDatabase>(object);
  // A null object is allowed and clears the input. An object of the wrong kind is rejected before
  // anything changes.
  if (object && !database) return errors_.RecordError(E_NOINTERFACE);
  // Must run while `database_` still refers to the old database, from which the pusher is taken.
  MoveTaskPusher(database_.get(), database.get());  // without it the database is still usable
  database_ = database;
  return errors_.RecordError(OnDatabaseChanged(database_.get()));
}

HRESULT clTaskProtocol::AdoptDatabase(IUnknown* object) {
  const auto database = As<IComDatabase>(object);
  if (!database) return E_FAIL;
  // The name is set before SetDatabase, so OnDatabaseChanged already sees the new one.
  RETURN_IF_FAILED(database->get_PathName(&database_name_));
  return SetDatabase(database.get());
}

HRESULT clTaskProtocol::LoadDatabase(IStorage* storage) {
  // The host must set the name first, because LoadDatabaseFrom derives the working folder from it.
  if (database_name_.IsEmpty()) return errors_.ReportError(text::kInvalidInputFileName);
  if (database_) return errors_.ReportError(text::kFileAlreadyLoaded);
  return errors_.RecordError(LoadDatabaseFrom(storage));
}

HRESULT clTaskProtocol::LoadDatabaseFrom(IStorage* storage) {
  ComPtr<IPersistStorage> persistent;
  RETURN_IF_FAILED(CoCreateInstance(CLSID_ComDatabase, &persistent));
  ComPtr<IComDatabase> database;
  RETURN_IF_FAILED(Query(persistent, &database));
  // Set before Load, so the folder is known while the storage is being read.
  RETURN_IF_FAILED(database->SetWorkingPath(SplitPath(database_name_.ToUtf8()).folder));
  RETURN_IF_FAILED(persistent->Load(storage));
  // Reached only after a complete load, so a failure above leaves `database_` null and
  // LoadDatabase can be tried again.
  return SetDatabase(database.get());
}

HRESULT clTaskProtocol::OpenDatabaseFile(const BSTR& file) {
  ComPtr<IApplicationState> state;
  RETURN_IF_FAILED(CoCreateInstance(CLSID_ConfigureOrdo, &state));
  RunMode mode = RunMode::kDesktop;
  ComPtr<IProjectFiles> files;
  BSTR name = file;
  // Outside desktop mode the project may map the file to another name. If the mode or the project
  // files cannot be had, the given name is used, but a failed mapping ends the opening.
  if (Succeeded(state->get_RunMode(&mode)) && mode != RunMode::kDesktop &&
      Succeeded(state->GetProjectFiles(&files))) {
    RETURN_IF_FAILED(files->ResolveFileName(file, &name));
  }
  database_name_ = name;
  // Needs `database_name_` from the line above, since the running document is looked up by that
  // name.
  if (mode == RunMode::kDesktop || mode == RunMode::kClient) BindRunningDocument();

  ComPtr<IComDatabase> database;
  RETURN_IF_FAILED(CoCreateInstance(CLSID_ComDatabase, &database));
  RETURN_IF_FAILED(database->OpenVQD(name));
  return SetDatabase(database.get());
}

// The task works without the document, so nothing here can fail it.
void clTaskProtocol::BindRunningDocument() {
  const ComPtr<IUnknown> running = GetRunningObject(database_name_.ToUtf8());
  if (running && Succeeded(Query(running, &document_))) document_->TaskOpened();
}

HRESULT clTaskProtocol::AdoptClientSite(IUnknown* site) {
  client_site_ = site;
  // A database that takes no client site is no failure.
  if (const auto database = As<IDatabaseClientSite>(database_)) database->SetClientSite(site);
  return S_OK;
}

HRESULT clTaskProtocol::AdoptDocument(IUnknown* document) {
  // Null drops the held document; an object without the document interface is an error.
  return document ? Query(document, &document_) : CopyIn(document_, nullptr);
}

HRESULT clTaskProtocol::QueryHeldObject(ComPtr<IUnknown>* document) {
  if (!document) return E_POINTER;
  return document_ ? Query(document_, document) : E_NOINTERFACE;
}

HRESULT clTaskProtocol::CloseAll() {
  // A failed commit does not stop the closing: everything is still released, and the status is
  // returned at the end.
  const HRESULT status = ReleaseStorage();
  database_ = nullptr;
  // The exchange resets the flag, so a result is reported to the document once and not again after
  // a later reopening.
  if (document_) document_->TaskClosed(std::exchange(made_result_, false));
  document_ = nullptr;
  return status;
}

HRESULT clTaskProtocol::CreateOutput(const std::string& path) {
  if (!database_) return TASK_E_NOINPUT;
  RETURN_IF_FAILED(database_->CreateOutputDatabase(path, &output_storage_, &output_database_));
  // The database's own path is preferred, and the requested one stands in if it cannot be read.
  // get_SetupText returns this path even after the output is released.
  if (Failed(output_database_->get_PathName(&output_path_))) output_path_ = path;
  return S_OK;
}

HRESULT clTaskProtocol::ReleaseStorage() {
  // With no output there is nothing to commit, so repeated calls succeed. A failed commit still
  // lets go of the output.
  const HRESULT status = output_storage_ ? output_storage_->Commit() : S_OK;
  DiscardOutput();
  return status;
}

void clTaskProtocol::DiscardOutput() {
  output_database_ = nullptr;
  output_storage_ = nullptr;
}

HRESULT clTaskProtocol::AddTaskToBatch() {
  if (!client_site_) return S_OK;
  ComPtr<IClientFiles> files;
  RETURN_IF_FAILED(Query(client_site_, &files));
  return files->AddToBatch(As<IDispatch>(this).get());
}

HRESULT clTaskProtocol::RunSetupDialog(ui::WindowHandle parent) {
  // Cleared before any check, so an attempt without a database or a cancelled dialog also ends
  // script mode.
  script_mode_ = false;
  if (!database_) return errors_.RecordErrorById(text::kFileNotOpen);
  // Compared with S_OK rather than tested with Failed, because a cancelled dialog gives S_FALSE
  // and must not go on to run.
  if (const HRESULT ended = ShowSetupDialog(parent); ended != S_OK) return ended;

  // Batch mode is tested first and so wins when edit mode is set too; neither runs the task here.
  if (batch_mode_) return AddTaskToBatch();
  if (edit_mode_) return S_OK;
  ComPtr<ISetupNetTask> task;
  // `Run` belongs to another interface of the complete object, so it has to be queried for.
  RETURN_IF_FAILED(Query(this, &task));
  return task->Run();
}

HRESULT clTaskProtocol::LoadLatestResult(ComPtr<IDispatch>* result) {
  *result = nullptr;
  // Having no stored result is a success with a null pointer, so callers must test the pointer as
  // well as the status.
  if (result_storage_name_.IsEmpty() || !database_) return S_OK;
  ComPtr<IStorage> results;
  RETURN_IF_FAILED(ResultStorage::Open(*database_, &results));
  ComPtr<IResults> loaded;
  RETURN_IF_FAILED(ResultStorage::LoadResult(*results, result_storage_name_.ToUtf8(), &loaded));
  return Query(loaded, result);
}

HRESULT clTaskProtocol::CreateViewer(ComPtr<IDispatch>* viewer) {
  *viewer = nullptr;
  ComPtr<IDispatch> object;
  RETURN_IF_FAILED(LoadLatestResult(&object));
  const auto result = As<IResults>(object);
  if (!result) return S_OK;

  BSTR prog_id;
  RETURN_IF_FAILED(result->get_ResultsControlProgID(&prog_id));
  ComPtr<IDispatch> created;
  RETURN_IF_FAILED(CoCreateInstance(prog_id.ToUtf8(), &created));
  // The property called "TaskObject" receives the loaded result, not this task.
  RETURN_IF_FAILED(PutByName(*created, "TaskObject", ComPtr<IUnknown>(object)));
  // Handed out only once it has its result; on an earlier failure `*viewer` stays null.
  return CopyOut(viewer, created);
}

}  // namespace plover
