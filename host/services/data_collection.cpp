/*
 * Keeps rows of values as items in a collection that can be written to a stream and read back.
 * DataItem wraps a ValueRow; DataCollection holds its items by reference and reaches their rows
 * through IStoredItem, which Add asks for, so that Save and Load can work on the rows directly.
 */
#include "host/services/data_collection.h"

#include <vector>

#include "host/services/value_row.h"
#include "hostapi/data_collection.h"

namespace plover::host {
namespace {

// Lets a collection reach the values of its items.
struct IStoredItem : Extends<IDataItem> {
  static constexpr IID kIid = Guid("{FEE910DD-0B73-408C-A691-898CE98F3099}");

  virtual ValueRow& values() = 0;
};

// Indexes count from 0: with three items, 0 to 2 pass, while -1 and 3 give DISP_E_BADINDEX. The
// sign is tested first, and cmp_less then compares the signed and unsigned values without a
// conversion.
bool IsWithin(int32_t index, size_t size) { return index >= 0 && std::cmp_less(index, size); }

class DataItem : public Implements<IDispatchImpl<IStoredItem>> {
 public:
  ValueRow& values() override { return values_; }

  HRESULT AddValue(const VARIANT& value) override { return values_.Append(value); }
  HRESULT get_Count(int32_t* count) override { return CopyOut(count, values_.size()); }
  HRESULT GetValue(int32_t index, VARIANT* value) override {
    return IsWithin(index, values_.size()) ? CopyOut(value, values_.At(index)) : DISP_E_BADINDEX;
  }

 private:
  ValueRow values_;
};

// In a stream: a 32-bit count, then that many rows.
class DataCollection : public Implements<IDispatchImpl<IDataCollection>, IPersistStream> {
 public:
  HRESULT Add(IDataItem* item) override {
    ComPtr<IStoredItem> stored;
    // An object that does not answer IStoredItem is refused here, before the list changes.
    RETURN_IF_FAILED(Query(item, &stored));
    items_.push_back(std::move(stored));
    return S_OK;
  }
  HRESULT get_Count(int32_t* count) override { return CopyOut(count, items_.size()); }
  HRESULT GetItem(int32_t index, ComPtr<IDataItem>* item) override {
    return IsWithin(index, items_.size()) ? CopyOut(item, items_[index]) : DISP_E_BADINDEX;
  }

  HRESULT GetClassID(CLSID* clsid) override { return CopyOut(clsid, CLSID_DataCollection); }
  // An item can grow without its collection's knowing, so a collection always counts as changed.
  HRESULT IsDirty() override { return S_OK; }
  HRESULT GetSizeMax(uint64_t*) override { return E_NOTIMPL; }

  // Replaces the items; a failure leaves them as they were.
  HRESULT Load(IStream* stream) override {
    if (!stream) return E_POINTER;
    Archive archive(*stream, Archive::Mode::kLoad);
    uint32_t count = 0;
    archive.Transfer(count);
    std::vector<ComPtr<IStoredItem>> loaded;
    // The count comes from the stream, so no room is reserved for it; the loop stops as soon as
    // the archive is no longer ok.
    while (archive.ok() && loaded.size() < count) {
      loaded.emplace_back(MakeObject<DataItem>())->values().Load(archive);
    }
    if (archive.ok()) items_ = std::move(loaded);
    return archive.status();
  }

  HRESULT Save(IStream* stream, bool /*clear_dirty*/) override {
    if (!stream) return E_POINTER;
    Archive archive(*stream, Archive::Mode::kStore);
    auto count = static_cast<uint32_t>(items_.size());
    archive.Transfer(count);
    // An item that was added twice is written twice and comes back as two separate items.
    for (const ComPtr<IStoredItem>& item : items_) item->values().Save(archive);
    return archive.status();
  }

 private:
  std::vector<ComPtr<IStoredItem>> items_;
};

}  // namespace

ComPtr<IClassFactory> DataCollectionFactory() { return ClassFactoryOf<DataCollection>(); }

ComPtr<IClassFactory> DataItemFactory() { return ClassFactoryOf<DataItem>(); }

}  // namespace plover::host
