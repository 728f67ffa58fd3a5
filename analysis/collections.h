// The host's collections, in which results keep their figures.
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hostapi/data_collection.h"
#include "platform/archive.h"
#include "platform/com/class_table.h"

namespace plover {

using Collection = ComPtr<IDataCollection>;

// Replaces each by a new, empty collection, up to the first failure.
template <std::same_as<Collection>... Collections>
HRESULT CreateCollections(Collections&... collections) {
  HRESULT status = S_OK;
  (void)(Succeeded(status = CoCreateInstance(CLSID_DataCollection, &collections)) && ...);
  return status;
}

// The getter of a collection, which makes it when it does not exist yet.
HRESULT GetCollection(Collection& collection, ComPtr<IDispatch>* answer);

// For collections that always exist. Loading fills them, so whoever holds one sees the new items.
template <std::same_as<Collection>... Collections>
void TransferCollections(Archive& archive, const Collections&... collections) {
  (archive.TransferObject(collections.get(), /*clear_dirty=*/true), ...);
}

// For one that is made on demand. Loading makes a new one; one never made is saved as empty.
void TransferLazyCollection(Archive& archive, Collection& collection);

// One collection for each audit unit of a result.
class clUnitCollections {
 public:
  // A unit that is there already keeps its collection.
  HRESULT Add(const BSTR& unit);
  // E_UNEXPECTED for a unit that was never added.
  HRESULT Get(const BSTR& unit, ComPtr<IDispatch>* collection) const;
  void Clear() { collections_.clear(); }

  // A count, then each unit's name and collection, in the order of the user's locale.
  void Serialize(Archive& archive);

 private:
  void Save(Archive& archive);
  void Load(Archive& archive);

  // Units are added and asked for in about the order of their keys, where a tree beats a hash
  // table.
  std::map<std::string, Collection> collections_;
};

// Adds rows of values to collections.
class clItemWriter {
 public:
  HRESULT Open() { return CoGetClassObject(CLSID_DataItem, &factory_); }

  // Adds one item to the collection that `getter` takes from `result`. A vector stands for its
  // elements.
  template <class Result, class Getter, class... Values>
  HRESULT AddItem(Result& result, const Getter& getter, const Values&... values) const {
    ComPtr<IDispatch> target;
    RETURN_IF_FAILED(std::invoke(getter, result, &target));
    Collection collection;
    RETURN_IF_FAILED(Query(target, &collection));
    ComPtr<IDataItem> item;
    HRESULT status = CreateInstance(*factory_, &item);
    (void)(Succeeded(status) && (Succeeded(status = AddValues(*item, values)) && ...));
    return Failed(status) ? status : collection->Add(item.get());
  }

 private:
  static HRESULT AddValues(IDataItem& item, const VARIANT& value) { return item.AddValue(value); }

  template <class Value>
  static HRESULT AddValues(IDataItem& item, const std::vector<Value>& values) {
    for (const Value& value : values) RETURN_IF_FAILED(item.AddValue(value));
    return S_OK;
  }

  ComPtr<IClassFactory> factory_;
};

}  // namespace plover
