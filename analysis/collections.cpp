/*
 * Makes, hands out, saves and loads the collections of results, both single ones made on demand
 * and one for each audit unit. Saving and loading share their entry points, because the archive
 * knows its direction. It also keeps the first failure, which the code asks for with `ok()`.
 */
#include "analysis/collections.h"

#include <algorithm>
#include <utility>

#include "platform/locale.h"

namespace plover {

HRESULT GetCollection(Collection& collection, ComPtr<IDispatch>* answer) {
  if (!answer) return E_POINTER;
  // The new collection stays with the owner, so the next call answers with the same one.
  if (!collection) RETURN_IF_FAILED(CreateCollections(collection));
  return Query(collection, answer);
}

void TransferLazyCollection(Archive& archive, Collection& collection) {
  // Loading into a fresh collection keeps old items out. Saving makes one only where none exists,
  // because the stream has a place for it in any case.
  if (archive.ok() && (archive.IsLoading() || !collection)) {
    archive.Check(CreateCollections(collection));
  }
  TransferCollections(archive, collection);
}

HRESULT clUnitCollections::Add(const BSTR& unit) {
  Collection collection;
  RETURN_IF_FAILED(CreateCollections(collection));
  // `Get` cuts and converts the name in the same way; otherwise it would not find the unit.
  collections_.try_emplace(unit.UpToFirstZero().ToUtf8(), std::move(collection));
  return S_OK;
}

HRESULT clUnitCollections::Get(const BSTR& unit, ComPtr<IDispatch>* collection) const {
  const auto found = collections_.find(unit.UpToFirstZero().ToUtf8());
  return found == collections_.end() ? E_UNEXPECTED : Query(found->second, collection);
}

void clUnitCollections::Serialize(Archive& archive) {
  archive.IsLoading() ? Load(archive) : Save(archive);
}

void clUnitCollections::Save(Archive& archive) {
  using Unit = decltype(collections_)::value_type;
  // The map is ordered by bytes, the stream by locale. The pointers stay valid because saving adds
  // and removes no unit.
  std::vector<std::pair<std::string, const Unit*>> by_collation;
  by_collation.reserve(collections_.size());
  for (const Unit& unit : collections_) by_collation.emplace_back(CollationKey(unit.first), &unit);
  std::ranges::sort(by_collation);

  auto count = static_cast<int32_t>(by_collation.size());
  archive.Transfer(count);
  for (const auto& [key, unit] : by_collation) {
    BSTR name = unit->first;
    archive.Transfer(name);
    archive.TransferObject(unit->second.get(), /*clear_dirty=*/false);
  }
}

void clUnitCollections::Load(Archive& archive) {
  int32_t count = 0;
  archive.Transfer(count);
  for (int32_t i = 0; i < count && archive.ok(); ++i) {
    std::string name;
    Collection collection;
    archive.Transfer(name);
    TransferLazyCollection(archive, collection);
    // A unit whose reading failed is not added, and the loop ends with it.
    if (archive.ok()) collections_.try_emplace(std::move(name), std::move(collection));
  }
}

}  // namespace plover
