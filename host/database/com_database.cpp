/*
 * Offers a database to tasks through COM. OpenVQD and Load tie the object to one database and
 * refuse if it already has one; calls that need the database fail until then. The working path is
 * separate state: it may be set at any time and decides where relative file names lead. Records,
 * storage and history are handed out as objects made from the same shared handle.
 */
#include "host/database/com_database.h"

#include <filesystem>

#include "host/database/history.h"
#include "host/database/stored_results.h"
#include "platform/com/error_info.h"
#include "platform/files.h"

namespace plover::host {

// A name that was set in advance counts only if such a field has come about.
HRESULT ComDatabase::get_ControlAmountField(BSTR* field) {
  RETURN_IF_FAILED(CheckOpen());
  // An unknown or non-numeric field gives an empty name and success, so callers have to look at
  // the name.
  const clFieldDefinition* definition = schema().FieldDefPtrAt(database_->control_amount_field());
  return CopyOut(field, definition && definition->IsNumeric() ? definition->name : "");
}

HRESULT ComDatabase::put_ControlAmountField(const BSTR& field) {
  // The index is not used: the search only proves that the field exists and is numeric. What is
  // stored is the name. An empty name skips the search and clears the setting.
  FieldIndex index = kNoField;
  if (!field.IsEmpty()) RETURN_IF_FAILED(FindNumericField(field, &index));
  return put__PreSetControlAmountFieldForFieldStats(field);
}

// Takes the name unchecked, so it can be set before the field exists. get_ControlAmountField does
// the checking when it is read.
HRESULT ComDatabase::put__PreSetControlAmountFieldForFieldStats(const BSTR& field) {
  RETURN_IF_FAILED(CheckOpen());
  return CopyIn(database_->control_amount_field(), field.ToUtf8());
}

HRESULT ComDatabase::get_Count(int32_t* count) {
  RETURN_IF_FAILED(CheckOpen());
  return CopyOut(count, static_cast<int32_t>(database_->records().GetRecordCount()));
}

HRESULT ComDatabase::CreateRecordSet(IUnknown*, ComPtr<IRecordSet>* records) {
  RETURN_IF_FAILED(CheckOpen());
  return CopyOut(records, MakeRecordSet(database_));
}

// Needs no open database, since OpenVQD itself resolves its file against this folder.
HRESULT ComDatabase::SetWorkingPath(const BSTR& folder) {
  return CopyIn(working_path_, NativePath(folder.ToUtf8()));
}

HRESULT ComDatabase::GetTopStorage(ComPtr<IStorage>* storage) {
  RETURN_IF_FAILED(CheckOpen());
  return CopyOut(storage, OpenRootStorage(database_));
}

HRESULT ComDatabase::GetIDatabaseHistory(ComPtr<IUnknown>* history) {
  RETURN_IF_FAILED(CheckOpen());
  return Query(OpenHistory(database_), history);
}

HRESULT ComDatabase::get_PathName(BSTR* path) {
  RETURN_IF_FAILED(CheckOpen());
  return CopyOut(path, database_->path());
}

HRESULT ComDatabase::OpenVQD(const BSTR& file) {
  RETURN_IF_FAILED(CheckUnopened());
  // A relative name is taken from the working path, so SetWorkingPath has to come before this call
  // to have an effect on it.
  return Database::Open(Resolve(file), OpenFor::kTasks, &database_);
}

// Uses only the working path of this object, not its database, so it works before one is open.
HRESULT ComDatabase::CreateOutputDatabase(const BSTR& path, ComPtr<IStorage>* storage,
                                          ComPtr<IComDatabase>* database) {
  return CreateDatabase(Resolve(path), storage, database);
}

HRESULT ComDatabase::GetIOrdoMergedDocument(ComPtr<IOrdoMergedDocument>* document) {
  RETURN_IF_FAILED(CheckOpen());
  return CopyOut(document, database_->document());
}

// Ties the object to the database that the storage belongs to, instead of opening a file by name.
// The local handle keeps that database alive until database_ is filled.
HRESULT ComDatabase::Load(IStorage* storage) {
  RETURN_IF_FAILED(CheckUnopened());
  DatabaseHandle database;
  RETURN_IF_FAILED(DatabaseOf(storage, &database));
  return database->HoldForTasks(&database_);
}

HRESULT ComDatabase::Save() {
  RETURN_IF_FAILED(CheckOpen());
  return database_->Save();
}

// The stored results are opened anew for each call, so no list is kept here that could go stale.
HRESULT ComDatabase::FindResult(const BSTR& name, int32_t start, int32_t* index) {
  StoredResults results;
  RETURN_IF_FAILED(results.Open(*this));
  return CopyOut(index, results.Find(name.ToUtf8(), start));
}

HRESULT ComDatabase::RemoveResult(const BSTR& name) {
  StoredResults results;
  RETURN_IF_FAILED(results.Open(*this));
  return results.Remove(name.ToUtf8());
}

HRESULT ComDatabase::get_TaskPusher(ComPtr<IUnknown>* pusher) {
  RETURN_IF_FAILED(CopyOut(pusher, task_pusher_));
  // S_FALSE is a success code: without a pusher the call does not fail, and the caller has to test
  // the pointer or compare with S_OK.
  return task_pusher_ ? S_OK : S_FALSE;
}

HRESULT ComDatabase::GetHandle(DatabaseHandle* database) {
  RETURN_IF_FAILED(CheckOpen());
  return CopyOut(database, database_);
}

// The schema and data file that were handed out must last as long as this object.
HRESULT ComDatabase::CheckUnopened() const {
  if (!database_) return S_OK;
  return Fail(E_UNEXPECTED, "the object stands for " + database_->path() + " already");
}

std::string ComDatabase::Resolve(const BSTR& file) const {
  // The / operator drops the left side when the right one is absolute: with the working path
  // /work, a.VQD becomes /work/a.VQD, while /data/a.VQD stays as it is. NativePath has to come
  // first, so that the test sees a native path.
  return std::filesystem::path(working_path_) / NativePath(file.ToUtf8());
}

}  // namespace plover::host
