// Records as the file holds them. A block is the cells of its records, row by row, then their
// texts.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include "host/database/part_file.h"
#include "hostapi/ledgerbase/field_definition.h"

namespace plover::host {

// Eight bytes: a double for a number or a time, the digits YYYYMMDD for a date, a TextPlace for a
// text. A text without value is empty; the others have all bits set.
using Cell = uint64_t;
inline constexpr Cell kNoValue = ~Cell{0};

struct TextPlace {
  uint32_t offset;  // from the start of the block's texts
  uint32_t length;
};

inline Cell CellAt(const std::byte* row, size_t field) {
  Cell cell = 0;
  std::memcpy(&cell, row + field * sizeof cell, sizeof cell);
  return cell;
}

class Block {
 public:
  // Nothing unless `bytes` are `count` records of these types whose texts all lie within.
  static std::optional<Block> Parse(Bytes bytes, std::span<const OrdoDataType> types,
                                    uint32_t first, uint32_t count);

  size_t size() const { return bytes_.size(); }
  // Records go by their index in the database.
  bool Holds(uint32_t index) const { return index - first_ < count_; }
  const std::byte* Row(uint32_t index) const {
    return bytes_.data() + (index - first_) * row_size_;
  }
  std::string_view Text(Cell cell) const {
    const auto place = std::bit_cast<TextPlace>(cell);
    return {reinterpret_cast<const char*>(bytes_.data()) + CellsSize() + place.offset,
            place.length};
  }

 private:
  Block() = default;

  size_t CellsSize() const { return count_ * row_size_; }
  bool HoldsTextsOf(size_t field) const;

  Bytes bytes_;
  uint32_t first_ = 0;
  uint32_t count_ = 0;
  size_t row_size_ = 0;
};

// Gathers the records of one block after another, in the same memory.
class BlockBuilder {
 public:
  void AddCell(Cell cell) { cells_.push_back(cell); }
  void AddText(std::string_view text);
  void EndRecord() { ++count_; }

  uint32_t count() const { return count_; }
  bool IsFull() const;
  // The block so far, valid until the next call. A new one begins.
  std::span<const std::byte> Take();

 private:
  std::vector<Cell> cells_;
  std::string texts_;
  uint32_t count_ = 0;
  Bytes block_;
};

}  // namespace plover::host
