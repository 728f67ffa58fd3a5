/*
 * Holds a stream's bytes in chunks of 64 KiB, loaded from the part file on demand, and puts a
 * seekable stream object on top. Reads and writes both go through Need, so a write into a chunk
 * first brings in the bytes around it. Written chunks are flagged and go to the file in
 * WriteChanges; clearing the flags is a separate step, MarkSaved. Streams opened on the same
 * content share its bytes, but each has its own position.
 */
#include "host/database/stream_content.h"

#include <algorithm>

#include "host/database/failures.h"
#include "platform/com/object.h"

namespace plover::host {
namespace {

// Chunk numbers in the file follow from this size, so with another value the files already written
// would not be read correctly.
constexpr size_t kChunkSize = 64 << 10;

class ContentStream : public Implements<IStream> {
 public:
  ContentStream(std::shared_ptr<void> database, std::shared_ptr<StreamContent> content,
                StorageAccess access)
      : database_(std::move(database)), content_(std::move(content)), access_(access) {}

  HRESULT Read(std::span<std::byte> buffer, size_t* bytes_read) override {
    // A request past the end is cut short: with 10 bytes left, one for 16 gives 10. The
    // subtraction is unsigned, so position_ must not exceed the size.
    const size_t count = std::min<uint64_t>(buffer.size(), content_->size() - position_);
    RETURN_IF_FAILED(content_->Read(position_, buffer.first(count)));
    position_ += count;
    return CopyOut(bytes_read, count);
  }

  HRESULT Write(std::span<const std::byte> bytes) override {
    RETURN_IF_FAILED(CheckWritable(access_));
    RETURN_IF_FAILED(content_->Write(position_, bytes));
    position_ += bytes.size();
    return S_OK;
  }

  HRESULT Seek(int64_t offset, SeekOrigin origin, uint64_t* position) override {
    RETURN_IF_FAILED(MovePosition(offset, origin, content_->size(), position_));
    if (position) *position = position_;
    return S_OK;
  }

  HRESULT Commit() override { return S_OK; }

 private:
  std::shared_ptr<void> database_;
  std::shared_ptr<StreamContent> content_;
  StorageAccess access_;
  uint64_t position_ = 0;
};

}  // namespace

HRESULT StreamContent::Read(uint64_t position, std::span<std::byte> buffer) {
  // Ten bytes from position 65530 take two rounds: 6 from chunk 0 at offset 65530, then 4 from
  // chunk 1 at offset 0.
  while (!buffer.empty()) {
    const size_t number = position / kChunkSize;
    const size_t offset = position % kChunkSize;
    RETURN_IF_FAILED(Need(number));
    const size_t count = std::min(buffer.size(), kChunkSize - offset);
    std::copy_n(chunks_[number].bytes.data() + offset, count, buffer.data());
    buffer = buffer.subspan(count);
    position += count;
  }
  return S_OK;
}

HRESULT StreamContent::Write(uint64_t position, std::span<const std::byte> bytes) {
  while (!bytes.empty()) {
    const size_t number = position / kChunkSize;
    const size_t offset = position % kChunkSize;
    RETURN_IF_FAILED(Need(number));
    const size_t count = std::min(bytes.size(), kChunkSize - offset);
    std::copy_n(bytes.data(), count, chunks_[number].bytes.data() + offset);
    chunks_[number].changed = true;
    bytes = bytes.subspan(count);
    position += count;
    // The size grows with each chunk, not after the loop: Load works out size_ - number *
    // kChunkSize for the next one, which would wrap round if the size lagged behind.
    size_ = std::max(size_, position);
  }
  return S_OK;
}

bool StreamContent::HasChanges() const { return std::ranges::any_of(chunks_, &Chunk::changed); }

// A save can fail after it has taken effect, so the file is asked as long as it can be read.
bool StreamContent::IsInFile() {
  const HRESULT found = file_.Find(owner_, 0);
  return Failed(found) ? !HasChanges() : found == S_OK;
}

HRESULT StreamContent::WriteChanges() {
  for (uint32_t number = 0; number < chunks_.size(); ++number) {
    if (!chunks_[number].changed) continue;
    RETURN_IF_FAILED(
        file_.Write(owner_, number, std::span(chunks_[number].bytes).first(UsedSize(number))));
  }
  return S_OK;
}

void StreamContent::MarkSaved() {
  for (Chunk& chunk : chunks_) chunk.changed = false;
}

void StreamContent::Serialize(Archive& archive) {
  uint64_t size = size_;
  archive.Transfer(size);
  if (!archive.IsLoading()) return;
  // A stream longer than the whole file is taken for damage, and size_ then keeps its old value.
  if (size > file_.file().Size()) archive.Check(E_INVALIDDATA);
  if (archive.ok()) size_ = size;
}

// For a size of 70000, chunk 0 uses 65536 bytes and chunk 1 uses 4464.
size_t StreamContent::UsedSize(size_t number) const {
  return std::min<uint64_t>(kChunkSize, size_ - number * kChunkSize);
}

// A chunk may be longer than the catalog said: another process has appended to it since.
HRESULT StreamContent::Load(size_t number) {
  Bytes bytes;
  if (UsedSize(number) > 0) {
    RETURN_IF_FAILED(file_.Read(owner_, static_cast<uint32_t>(number), &bytes));
  }
  if (bytes.size() < UsedSize(number)) return FailAsDamaged(file_.path());
  // Full length even for a short or new chunk: Write copies to any offset in it, and Need takes a
  // chunk that is not empty as loaded.
  bytes.resize(kChunkSize);
  chunks_.resize(std::max(chunks_.size(), number + 1));
  chunks_[number].bytes = std::move(bytes);
  return S_OK;
}

ComPtr<IStream> OpenContent(std::shared_ptr<void> database, std::shared_ptr<StreamContent> content,
                            StorageAccess access) {
  return MakeObject<ContentStream>(std::move(database), std::move(content), access);
}

HRESULT CheckWritable(StorageAccess access) {
  if (access == StorageAccess::kReadWrite) return S_OK;
  return Fail(STG_E_ACCESSDENIED, "a storage or stream that is open for reading cannot be changed");
}

}  // namespace plover::host
