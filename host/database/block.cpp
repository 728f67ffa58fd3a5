/*
 * Checks blocks that come from a file and builds those that go into one. Parse proves once that
 * the cells and all places of texts lie within the bytes, which lets the accessors of Block read
 * without checks. BlockBuilder gathers cells and texts apart, and Take joins them in the layout
 * that Parse expects.
 */
#include "host/database/block.h"

namespace plover::host {
namespace {

// Large enough for a statement's cost not to count, small enough to stay in the processor's cache.
constexpr uint32_t kFullRecordCount = 4096;
constexpr size_t kFullSize = 96 << 10;

}  // namespace

std::optional<Block> Block::Parse(Bytes bytes, std::span<const OrdoDataType> types, uint32_t first,
                                  uint32_t count) {
  Block block;
  block.bytes_ = std::move(bytes);
  block.first_ = first;
  block.count_ = count;
  block.row_size_ = types.size() * sizeof(Cell);
  // Must precede the check of the texts, which reads the cells and subtracts their size from that
  // of the block.
  if (count > kFullRecordCount || block.CellsSize() > block.size()) return std::nullopt;
  for (size_t field = 0; field < types.size(); ++field) {
    if (types[field] == OrdoDataType::kCharacter && !block.HoldsTextsOf(field)) return std::nullopt;
  }
  return block;
}

bool Block::HoldsTextsOf(size_t field) const {
  const size_t texts_size = size() - CellsSize();
  for (size_t row = 0; row < count_; ++row) {
    const auto place = std::bit_cast<TextPlace>(CellAt(bytes_.data() + row * row_size_, field));
    // Added in 64 bits: in 32, an offset of 4294967295 and a length of 1 would wrap to 0 and pass.
    if (uint64_t{place.offset} + place.length > texts_size) return false;
  }
  return true;
}

void BlockBuilder::AddText(std::string_view text) {
  // The offset is the size of the texts before this one is appended, so the cell has to be added
  // first.
  AddCell(std::bit_cast<Cell>(
      TextPlace{static_cast<uint32_t>(texts_.size()), static_cast<uint32_t>(text.size())}));
  texts_ += text;
}

bool BlockBuilder::IsFull() const {
  // The size may be passed by the last record, but the count may not, as Parse refuses more. Ask
  // after each record. Ten numeric fields take 80 bytes, so 1229 records reach the 98304 bytes.
  return count_ >= kFullRecordCount || cells_.size() * sizeof(Cell) + texts_.size() >= kFullSize;
}

// Resets the count too, so read count() before calling this.
std::span<const std::byte> BlockBuilder::Take() {
  const auto cells = std::as_bytes(std::span(cells_));
  const auto texts = std::as_bytes(std::span(texts_));
  block_.assign(cells.begin(), cells.end());
  block_.insert(block_.end(), texts.begin(), texts.end());
  cells_.clear();
  texts_.clear();
  count_ = 0;
  return block_;
}

}  // namespace plover::host
