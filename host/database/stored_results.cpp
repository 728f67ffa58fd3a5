/*
 * Keeps an index of the results stored in one database, pairing each element with the name read
 * from its header, and answers lookups from that index. Open fills it and has to come first, since
 * the other methods use the database and storage that it sets. Names may repeat: Find walks
 * forward from a position, while loading and removing search from the back. A removal changes the
 * storage, then the index, then saves the database, and what it reports after a failed save
 * depends on whether the stream is in the file.
 */
#include "host/database/stored_results.h"

#include <algorithm>

#include "host/database/storage.h"
#include "hostapi/history.h"
#include "hostapi/result_storage.h"
#include "platform/com/error_info.h"
#include "platform/text.h"

namespace plover::host {
namespace {

// Changed bytes, a stream that ends early, or none at all.
bool IsDamage(HRESULT status) {
  return status == E_INVALIDDATA || status == E_FAIL || status == STG_E_FILENOTFOUND;
}

}  // namespace

HRESULT StoredResults::Open(IComDatabase& database) {
  object_ = &database;
  RETURN_IF_FAILED(DatabaseOf(&database, &database_));
  const HRESULT status = OpenRootStorage(database_)->OpenStorage(
      ResultStorage::kResults, StorageAccess::kReadWrite, &storage_);
  // No results storage means no results: entries_ stays empty, so Load and Remove find no entry
  // and return before they use storage_.
  if (status == STG_E_FILENOTFOUND) return S_OK;
  RETURN_IF_FAILED(status);

  std::vector<StorageElement> elements;
  RETURN_IF_FAILED(storage_->EnumElements(&elements));
  for (const StorageElement& element : elements) RETURN_IF_FAILED(AddEntry(element.name));
  return S_OK;
}

HRESULT StoredResults::List(std::vector<std::string>* names) const {
  RETURN_IF_FAILED(CheckAllSound());
  std::vector<std::string> listed;
  for (const Entry& entry : entries_) listed.push_back(*entry.name);
  return CopyOut(names, std::move(listed));
}

// A negative start counts as 0. For the names A, B, A a start of 1 gives 2, and a start of 3 gives
// -1. Damaged entries take up positions too, but match no name.
int32_t StoredResults::Find(std::string_view name, int32_t start) const {
  for (int32_t position = std::max(start, 0); position < std::ssize(entries_); ++position) {
    if (entries_[position].name == name) return position;
  }
  return -1;
}

HRESULT StoredResults::Load(std::string_view name, ComPtr<IResults>* result) const {
  const Entry* entry = FindLatest(name);
  if (!entry) {
    // A damaged entry might be the one asked for, so damage is reported before the name is said to
    // be missing.
    RETURN_IF_FAILED(CheckAllSound());
    return Fail(E_INVALIDARG,
                "the database " + database_->path() + " has no result " + Quote(name));
  }
  const HRESULT status = ResultStorage::LoadResult(*storage_, entry->element, result);
  if (Succeeded(status)) return S_OK;
  const bool unknown_class = status == REGDB_E_CLASSNOTREG;
  return Fail(status, "the result " + Quote(name) + " in " + database_->path() +
                          (unknown_class ? " is of a task that is not installed"
                                         : " is damaged or cannot be read"));
}

HRESULT StoredResults::Remove(std::string_view name) {
  const Entry* entry = FindLatest(name);
  if (!entry) return S_FALSE;
  // Fetched first, because StreamOf looks the element up in the tree; the shared pointer keeps the
  // content for the check after a failed save.
  const std::shared_ptr<StreamContent> stream = StreamOf(*entry);
  RETURN_IF_FAILED(storage_->DestroyElement(entry->element));
  // `entry` points into entries_, so the subtraction gives its index, and the erase ends its
  // validity.
  entries_.erase(entries_.begin() + (entry - entries_.data()));
  const HRESULT status = RecordAndSaveRemoval(name);
  if (Succeeded(status)) return S_OK;

  const std::string cause = TakeErrorText();
  if (!stream->IsInFile()) return S_OK;  // one that never got there is gone without a save
  return Fail(status, "the result " + Quote(name) + " stays, as its removal failed: " + cause);
}

// An element is the result's stream itself, or a storage that holds it.
std::shared_ptr<StreamContent> StoredResults::StreamOf(const Entry& entry) const {
  const StorageTree& tree = database_->tree();
  const Owner results = tree.Find(kRootOwner, ResultStorage::kResults)->id;
  const StorageTree::Node* element = tree.Find(results, entry.element);
  const StorageTree::Node* stream = tree.Find(element->id, ResultStorage::kResultStream);
  return (stream ? stream : element)->content;
}

// Without this entry, that of the run would be taken for the origin of a later result of the name.
HRESULT StoredResults::RecordAndSaveRemoval(std::string_view name) const {
  ComPtr<IHistoryEntry> entry;
  RETURN_IF_FAILED(OpenHistoryEntry(&entry, *object_, "Result removed"));
  RETURN_IF_FAILED(entry->AddItem("Result name", name));
  return database_->Save();
}

HRESULT StoredResults::AddEntry(const std::string& element) {
  // A damaged header is tolerated, so the caller's error information is put back over whatever the
  // read has set. Other failures return before that and keep their own.
  std::optional<ErrorInfo> earlier = GetErrorInfo();
  ResultBaseBlock head;
  const HRESULT status = ResultStorage::ReadBaseBlock(*storage_, element, &head);
  if (Failed(status) && !IsDamage(status)) return status;
  SetErrorInfo(std::move(earlier));
  entries_.push_back(
      {element, Succeeded(status) ? std::optional(head.result_name.ToUtf8()) : std::nullopt});
  return S_OK;
}

const StoredResults::Entry* StoredResults::FindLatest(std::string_view name) const {
  const auto entry = std::find_if(entries_.rbegin(), entries_.rend(),
                                  [&](const Entry& each) { return each.name == name; });
  return entry == entries_.rend() ? nullptr : &*entry;
}

HRESULT StoredResults::CheckAllSound() const {
  if (std::ranges::all_of(entries_, [](const Entry& each) { return each.name.has_value(); })) {
    return S_OK;
  }
  return Fail(E_INVALIDDATA, "a result in " + database_->path() + " is damaged");
}

}  // namespace plover::host
