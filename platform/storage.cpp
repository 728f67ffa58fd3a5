#include "platform/storage.h"

#include "platform/archive.h"
#include "platform/com/class_table.h"

namespace plover {

HRESULT MovePosition(int64_t offset, SeekOrigin origin, uint64_t size, uint64_t& position) {
  int64_t start = 0;
  if (origin == SeekOrigin::kCurrent) start = static_cast<int64_t>(position);
  if (origin == SeekOrigin::kEnd) start = static_cast<int64_t>(size);
  if (offset < -start || offset > static_cast<int64_t>(size) - start) return STG_E_SEEKERROR;
  position = static_cast<uint64_t>(start + offset);
  return S_OK;
}

HRESULT OleSaveToStream(IPersistStream& object, IStream& stream) {
  CLSID clsid;
  RETURN_IF_FAILED(object.GetClassID(&clsid));
  RETURN_IF_FAILED(stream.Write(std::as_bytes(std::span(&clsid, 1))));
  return object.Save(&stream, true);
}

HRESULT OleLoadFromStream(IStream& stream, ComPtr<IUnknown>* object) {
  Archive archive(stream, Archive::Mode::kLoad);
  CLSID clsid;
  archive.Transfer(clsid);
  RETURN_IF_FAILED(archive.status());

  ComPtr<IPersistStream> loaded;
  RETURN_IF_FAILED(CoCreateInstance(clsid, &loaded));
  RETURN_IF_FAILED(loaded->Load(&stream));
  return Query(loaded, object);
}

}  // namespace plover
