// Streams, the storages that hold them, and objects that persist themselves in them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/unknown.h"

namespace plover {

enum class SeekOrigin { kBegin, kCurrent, kEnd };

struct IStream : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{738B0458-67B0-4A88-A195-90EB74A79B7A}");

  // Fills `buffer`, or as much of it as the stream still holds: the end is no failure.
  virtual HRESULT Read(std::span<std::byte> buffer, size_t* bytes_read) = 0;
  // Writes all of `bytes` or fails.
  virtual HRESULT Write(std::span<const std::byte> bytes) = 0;
  // Moves within the stream; STG_E_SEEKERROR outside it. `position` may be null.
  virtual HRESULT Seek(int64_t offset, SeekOrigin origin, uint64_t* position) = 0;
  // Makes what was written part of the enclosing storage.
  virtual HRESULT Commit() = 0;
};

enum class StorageAccess { kRead, kReadWrite };

struct StorageElement {
  enum class Kind { kStorage, kStream };

  std::string name;
  Kind kind;
};

// A folder of streams and further storages. Creating fails with STG_E_FILEALREADYEXISTS when the
// name is taken; opening fails with STG_E_FILENOTFOUND when no element of that kind has it.
struct IStorage : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{956336FD-1C86-4515-A61E-3F2DEC64675C}");

  virtual HRESULT CreateStream(std::string_view name, ComPtr<IStream>* stream) = 0;
  virtual HRESULT OpenStream(std::string_view name, StorageAccess access,
                             ComPtr<IStream>* stream) = 0;
  virtual HRESULT CreateStorage(std::string_view name, ComPtr<IStorage>* storage) = 0;
  virtual HRESULT OpenStorage(std::string_view name, StorageAccess access,
                              ComPtr<IStorage>* storage) = 0;
  // Removes an element with all that it holds.
  virtual HRESULT DestroyElement(std::string_view name) = 0;
  // The elements in the order of their creation.
  virtual HRESULT EnumElements(std::vector<StorageElement>* elements) = 0;
  // Makes the changes part of the enclosing storage; on a root storage, saves them to its file.
  virtual HRESULT Commit() = 0;
};

struct IPersist : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{866B9271-DD07-4B0A-A332-DAFC73AE4332}");

  // The class that can load what this object saves.
  virtual HRESULT GetClassID(CLSID* clsid) = 0;
};

struct IPersistStream : Extends<IPersist> {
  static constexpr IID kIid = Guid("{0AD5E65C-A95B-4477-A5EC-8D0101133DD8}");

  // S_OK when the object changed since it was saved, else S_FALSE.
  virtual HRESULT IsDirty() = 0;
  // Reads what `Save` wrote and leaves the stream just behind it.
  virtual HRESULT Load(IStream* stream) = 0;
  virtual HRESULT Save(IStream* stream, bool clear_dirty) = 0;
  // An upper bound of the bytes that `Save` writes; may be E_NOTIMPL.
  virtual HRESULT GetSizeMax(uint64_t* size) = 0;
};

struct IPersistStorage : Extends<IPersist> {
  static constexpr IID kIid = Guid("{90165B03-54B8-4A54-823F-4CE250B5A360}");

  // Makes the object stand for what `storage` holds.
  virtual HRESULT Load(IStorage* storage) = 0;
  // Saves the object where it was loaded from.
  virtual HRESULT Save() = 0;
  // Tells the object that the caller is done saving it.
  virtual HRESULT SaveCompleted() = 0;
};

// The arithmetic of `IStream::Seek`, for a stream of `size` bytes.
HRESULT MovePosition(int64_t offset, SeekOrigin origin, uint64_t size, uint64_t& position);

// Writes the object's class id, then its own stream.
HRESULT OleSaveToStream(IPersistStream& object, IStream& stream);

// Creates an object of the class that the stream names, and loads it.
HRESULT OleLoadFromStream(IStream& stream, ComPtr<IUnknown>* object);

}  // namespace plover
