#include "platform/memory_stream.h"

#include <algorithm>

namespace plover {

HRESULT MemoryStream::Read(std::span<std::byte> buffer, size_t* bytes_read) {
  const size_t count = std::min(buffer.size(), bytes_->size() - position_);
  std::copy_n(bytes_->data() + position_, count, buffer.data());
  position_ += count;
  return CopyOut(bytes_read, count);
}

HRESULT MemoryStream::Write(std::span<const std::byte> bytes) {
  const auto replacing = bytes.first(std::min(bytes.size(), bytes_->size() - position_));
  const auto appending = bytes.subspan(replacing.size());
  std::ranges::copy(replacing, bytes_->data() + position_);
  bytes_->insert(bytes_->end(), appending.begin(), appending.end());
  position_ += bytes.size();
  return S_OK;
}

HRESULT MemoryStream::Seek(int64_t offset, SeekOrigin origin, uint64_t* position) {
  RETURN_IF_FAILED(MovePosition(offset, origin, bytes_->size(), position_));
  if (position) *position = position_;
  return S_OK;
}

}  // namespace plover
