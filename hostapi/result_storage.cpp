/*
 * Finds results in a database's storage and moves the common head of their streams. Open gives the
 * storage, OpenResultStream finds one element's stream in it, and LoadResult and ReadBaseBlock
 * both start from that stream. SaveBaseBlock and LoadBaseBlock must keep the same order of fields:
 * version, criteria part, then name, database and id.
 */
#include "hostapi/result_storage.h"

namespace plover {
namespace {

constexpr std::string_view kBlockVersion = "3";
constexpr std::string_view kBlockVersionWithoutCriteria = "2";
constexpr std::string_view kCriteriaMarker = "1";

}  // namespace

HRESULT ResultStorage::Open(IComDatabase& database, ComPtr<IStorage>* results) {
  ComPtr<IStorage> root;
  RETURN_IF_FAILED(database.GetTopStorage(&root));
  return root->OpenStorage(kResults, StorageAccess::kRead, results);
}

HRESULT ResultStorage::OpenResultStream(IStorage& results, std::string_view element,
                                        ComPtr<IStream>* stream) {
  // Any failure here, not only a missing element, leads to the second try, and the caller then
  // gets the status of that one.
  if (Succeeded(results.OpenStream(element, StorageAccess::kRead, stream))) return S_OK;
  ComPtr<IStorage> storage;
  RETURN_IF_FAILED(results.OpenStorage(element, StorageAccess::kRead, &storage));
  return storage->OpenStream(kResultStream, StorageAccess::kRead, stream);
}

HRESULT ResultStorage::LoadResult(IStorage& results, std::string_view element,
                                  ComPtr<IResults>* result) {
  ComPtr<IStream> stream;
  RETURN_IF_FAILED(OpenResultStream(results, element, &stream));
  ComPtr<IUnknown> object;
  RETURN_IF_FAILED(OleLoadFromStream(*stream, &object));
  return Query(object, result);
}

HRESULT ResultStorage::ReadBaseBlock(IStorage& results, std::string_view element,
                                     ResultBaseBlock* block) {
  ComPtr<IStream> stream;
  RETURN_IF_FAILED(OpenResultStream(results, element, &stream));
  Archive archive(*stream, Archive::Mode::kLoad);
  CLSID result_class;
  BSTR class_version;
  // These two values lie before the block and are read only to bring the stream to it.
  archive.Transfer(result_class, class_version);
  block->LoadBaseBlock(archive);
  return archive.status();
}

void ResultBaseBlock::SaveBaseBlock(Archive& archive) {
  BSTR version = kBlockVersion;
  archive.Transfer(version);
  SaveCriteria(archive);
  EnsureResultID();
  archive.Transfer(result_name, database_name, result_id);
}

void ResultBaseBlock::LoadBaseBlock(Archive& archive) {
  result_name = database_name = result_id = BSTR();
  BSTR version;
  archive.Transfer(version);
  if (version == kBlockVersion) {
    LoadCriteria(archive);
  } else if (version != kBlockVersionWithoutCriteria) {
    // The archive's status is left as it is: version "4" gives three null strings and S_OK from
    // ReadBaseBlock, while a version that could not be read still gives its failure.
    return;
  }
  archive.Transfer(result_name, database_name, result_id);
}

void ResultBaseBlock::SaveCriteria(Archive& archive) {
  BSTR marker = kCriteriaMarker;
  archive.Transfer(marker, criteria);
}

// A result is usable without its criteria, so failing to read them does not fail the block.
void ResultBaseBlock::LoadCriteria(Archive& archive) {
  // This archive shares the stream, so its reads move the caller's position too, but a failure
  // stays in its own status and ends with it.
  Archive tolerant(archive.stream(), Archive::Mode::kLoad);
  BSTR marker;
  tolerant.Transfer(marker);
  if (marker == kCriteriaMarker) tolerant.Transfer(criteria);
}

void ResultBaseBlock::EnsureResultID() {
  if (result_id.IsEmpty()) result_id = StringFromGuid(CreateGuid());
}

}  // namespace plover
