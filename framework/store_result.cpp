// The part of clDocumentDBTask that puts a result into the input database.
#include "framework/store_result.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "framework/document_db_task.h"
#include "hostapi/result_storage.h"
#include "platform/date_time.h"

namespace plover {
namespace {

// The name has 21 characters: "R", twelve digits of local time and eight hex digits, within the 31
// that structured storage allows. The remainder keeps the number at or below 7FFF; a draw of 41
// gives "00000029". The array holds eight digits and the terminator.
std::string ResultStorageName() {
  std::array<char, 9> number{};
  std::snprintf(number.data(), number.size(), "%8.8X", static_cast<unsigned>(std::rand()) % 0x8000);
  return 'R' + FormatLocalTime("%y%m%d%H%M%S") + number.data();
}

HRESULT OpenOrCreateResults(IComDatabase& database, ComPtr<IStorage>* results) {
  ComPtr<IStorage> root;
  RETURN_IF_FAILED(database.GetTopStorage(&root));
  const HRESULT status =
      root->OpenStorage(ResultStorage::kResults, StorageAccess::kReadWrite, results);
  // Only a missing storage is created. Any other failure is returned, so a locked or damaged one
  // is not mistaken for an absent one.
  return status == STG_E_FILENOTFOUND ? root->CreateStorage(ResultStorage::kResults, results)
                                      : status;
}

// Every process draws the same numbers, so two runs within a second do meet.
HRESULT CreateEntry(IStorage& results, std::string* name, ComPtr<IStorage>* entry) {
  HRESULT status = S_OK;
  do {
    *name = ResultStorageName();
    // A name already in use leads to another draw; success or any other error ends the loop.
    status = results.CreateStorage(*name, entry);
  } while (status == STG_E_FILEALREADYEXISTS);
  return status;
}

HRESULT SaveObject(IPersistStream& object, IStream& stream) {
  RETURN_IF_FAILED(OleSaveToStream(object, stream));
  return stream.Commit();
}

HRESULT FillEntry(IStorage& entry, IResults& result, IUnknown* task_object) {
  ComPtr<IStream> stream;
  RETURN_IF_FAILED(entry.CreateStream(ResultStorage::kResultStream, &stream));
  if (const auto persistent = As<IPersistStream>(&result)) {
    RETURN_IF_FAILED(SaveObject(*persistent, *stream));
    RETURN_IF_FAILED(SaveTaskObject(task_object, entry));
  }
  // This commit only hands the entry's contents to its parent, so StoreResult must still commit
  // `results`.
  return entry.Commit();
}

}  // namespace

HRESULT SaveTaskObject(IUnknown* task_object, IStorage& storage) {
  const auto persistent = As<IPersistStream>(task_object);
  if (!persistent) return S_OK;
  ComPtr<IStream> stream;
  RETURN_IF_FAILED(storage.CreateStream(ResultStorage::kTaskStream, &stream));
  const HRESULT status = SaveObject(*persistent, *stream);
  // The stream is let go before its element is destroyed, so that this reference does not keep it
  // open.
  stream = nullptr;
  if (Failed(status)) storage.DestroyElement(ResultStorage::kTaskStream);
  return status;
}

HRESULT clDocumentDBTask::StoreResult(IResults& result) {
  if (!input_.object) return E_UNEXPECTED;
  ComPtr<IStorage> results;
  RETURN_IF_FAILED(OpenOrCreateResults(*input_.object, &results));
  std::string name;
  ComPtr<IStorage> entry;
  RETURN_IF_FAILED(CreateEntry(*results, &name, &entry));

  HRESULT status = FillEntry(*entry, result, TaskObject());
  entry = nullptr;
  if (Succeeded(status)) status = results->Commit();
  if (Failed(status)) {
    // Takes the incomplete entry out again. `entry` was released above for the same reason as the
    // stream in SaveTaskObject, and the first error is what the caller gets.
    results->DestroyElement(name);
    return status;
  }
  has_stored_result_ = true;
  const auto task = As<ISetupTask>(TaskObject());
  // The task needs this name to find the result again in LoadLatestResult. If setting it fails,
  // that status is returned although the result is already stored.
  return task ? task->put_ResultStorageName(name) : S_OK;
}

}  // namespace plover
