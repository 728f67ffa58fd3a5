#pragma once

#include <memory>
#include <vector>

#include "host/database/part_file.h"
#include "platform/archive.h"

namespace plover::host {

// The bytes of a stream. They lie in the file in chunks, each of which is read when first needed;
// changes stay in memory until the database is saved.
class StreamContent {
 public:
  StreamContent(PartFile& file, Owner owner) : file_(file), owner_(owner) {}

  uint64_t size() const { return size_; }
  // `buffer` does not reach beyond the end.
  HRESULT Read(uint64_t position, std::span<std::byte> buffer);
  // `position` does not lie beyond the end.
  HRESULT Write(uint64_t position, std::span<const std::byte> bytes);

  bool HasChanges() const;
  // Whether the file holds a stream that was written only once, and is not empty.
  bool IsInFile();
  HRESULT WriteChanges();
  void MarkSaved();
  // The content's share of the catalog: its size.
  void Serialize(Archive& archive);

 private:
  struct Chunk {
    Bytes bytes;  // empty until it is read
    bool changed = false;
  };

  size_t UsedSize(size_t number) const;
  HRESULT Need(size_t number) {
    return number < chunks_.size() && !chunks_[number].bytes.empty() ? S_OK : Load(number);
  }
  HRESULT Load(size_t number);

  PartFile& file_;
  Owner owner_;
  uint64_t size_ = 0;
  std::vector<Chunk> chunks_;
};

// A stream at the start of `content`. It keeps `database`, which owns the file, open.
ComPtr<IStream> OpenContent(std::shared_ptr<void> database, std::shared_ptr<StreamContent> content,
                            StorageAccess access);

// Succeeds for read-write access.
HRESULT CheckWritable(StorageAccess access);

}  // namespace plover::host
