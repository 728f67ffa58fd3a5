/*
 * Turns paths into COM objects over shared databases, and reads stored results through such
 * objects. Opening and creating both get a DatabaseHandle from Database and wrap it in a
 * ComDatabase. A successful creation also reports its path to the CreationLog objects alive at
 * that moment.
 */
#include "host/database/databases.h"

#include "host/database/com_database.h"
#include "host/database/stored_results.h"
#include "platform/files.h"

namespace plover::host {
namespace {

// Plain pointers, owned elsewhere: each log adds itself when made and must erase itself before it
// dies, or the loop in CreateDatabase would follow a dangling pointer.
std::vector<CreationLog*> creation_logs;

}  // namespace

HRESULT OpenDatabase(std::string_view path, OpenFor purpose, ComPtr<IComDatabase>* database) {
  DatabaseHandle opened;
  RETURN_IF_FAILED(Database::Open(path, purpose, &opened));
  return CopyOut(database, MakeObject<ComDatabase>(opened));
}

HRESULT CreateDatabase(std::string_view path, ComPtr<IStorage>* storage,
                       ComPtr<IComDatabase>* database) {
  if (!storage || !database) return E_POINTER;
  DatabaseHandle created;
  RETURN_IF_FAILED(Database::Create(path, &created));
  *storage = OpenRootStorage(created);
  *database = MakeObject<ComDatabase>(created);
  // Reached only after Database::Create has succeeded, so a failed creation is not noted.
  for (CreationLog* log : creation_logs) log->paths.push_back(created->path());
  return S_OK;
}

CreationLog::CreationLog() { creation_logs.push_back(this); }

CreationLog::~CreationLog() { std::erase(creation_logs, this); }

HRESULT DeleteDatabase(std::string_view path) { return LockedFile::Delete(AbsolutePath(path)); }

ComPtr<IClassFactory> ComDatabaseFactory() { return ClassFactoryOf<ComDatabase>(); }

HRESULT ListResults(IComDatabase& database, std::vector<std::string>* names) {
  StoredResults results;
  RETURN_IF_FAILED(results.Open(database));
  return results.List(names);
}

HRESULT LoadResult(IComDatabase& database, std::string_view name, ComPtr<IResults>* result) {
  StoredResults results;
  RETURN_IF_FAILED(results.Open(database));
  ComPtr<IResults> loaded;
  RETURN_IF_FAILED(results.Load(name, &loaded));
  RETURN_IF_FAILED(loaded->AttachDatabase(&database));
  return CopyOut(result, std::move(loaded));
}

}  // namespace plover::host
