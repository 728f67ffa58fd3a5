#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/com/object.h"
#include "platform/storage.h"

namespace plover {

// A stream over bytes in memory, which it shares with whoever gave them.
class MemoryStream : public Implements<IStream> {
 public:
  using Bytes = std::vector<std::byte>;

  explicit MemoryStream(std::shared_ptr<Bytes> bytes = std::make_shared<Bytes>())
      : bytes_(std::move(bytes)) {}

  const Bytes& bytes() const { return *bytes_; }

  HRESULT Read(std::span<std::byte> buffer, size_t* bytes_read) override;
  HRESULT Write(std::span<const std::byte> bytes) override;
  HRESULT Seek(int64_t offset, SeekOrigin origin, uint64_t* position) override;
  HRESULT Commit() override { return S_OK; }

 private:
  std::shared_ptr<Bytes> bytes_;
  uint64_t position_ = 0;
};

}  // namespace plover
