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
  const auto size = static_cast<int64_t>(bytes_->size());
  int64_t start = 0;
  if (origin == SeekOrigin::kCurrent) start = static_cast<int64_t>(position_);
  if (origin == SeekOrigin::kEnd) start = size;
  if (offset < -start || offset > size - start) return STG_E_SEEKERROR;
  position_ = static_cast<size_t>(start + offset);
  if (position) *position = position_;
  return S_OK;
}

}  // namespace plover
