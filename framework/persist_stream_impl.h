#pragma once

#include <utility>

#include "framework/class_info.h"
#include "platform/archive.h"

namespace plover {

// Implements IPersistStream from a class's one description of its stream.
class IPersistStreamImpl : public IPersistStream {
 public:
  HRESULT GetClassID(CLSID* clsid) override { return CopyOut(clsid, clsid_); }
  HRESULT IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
  HRESULT Load(IStream* stream) override { return stream ? LoadFromStream(*stream) : E_POINTER; }
  HRESULT Save(IStream* stream, bool clear_dirty) override {
    if (clear_dirty) dirty_ = false;
    return stream ? SaveToStream(*stream) : E_POINTER;
  }
  HRESULT GetSizeMax(uint64_t* /*size*/) override { return E_NOTIMPL; }

 protected:
  explicit IPersistStreamImpl(const ClassInfo& info) : clsid_(info.clsid) {}

  // Saves or loads the object, as the archive says. What was read before a failure stays.
  virtual HRESULT Serialize(Archive& archive) = 0;

  // The body of a setter whose member is part of the stream.
  template <class Member, class Value>
  HRESULT Change(Member& member, Value&& value) {
    MarkDirty();
    return CopyIn(member, std::forward<Value>(value));
  }
  void MarkDirty() { dirty_ = true; }

 private:
  HRESULT LoadFromStream(IStream& stream) {
    Archive archive(stream, Archive::Mode::kLoad);
    return Serialize(archive);
  }
  HRESULT SaveToStream(IStream& stream) {
    Archive archive(stream, Archive::Mode::kStore);
    return Serialize(archive);
  }

  CLSID clsid_;
  bool dirty_ = false;
};

}  // namespace plover
