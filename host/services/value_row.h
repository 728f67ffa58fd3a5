#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/archive.h"
#include "platform/com/variant.h"

namespace plover::host {

// The values of a data item. A number takes nine bytes, a fifth of a VARIANT, and all numbers go to
// and from a stream in one piece: a result can hold half a million of them.
class ValueRow {
 public:
  size_t size() const { return cells_.size(); }

  // DISP_E_TYPEMISMATCH for an object.
  HRESULT Append(const VARIANT& value);
  VARIANT At(size_t index) const;

  // A 32-bit count, that many cells, then the strings of the text cells.
  void Save(Archive& archive);
  // Into an empty row, which must not be used when the archive has failed.
  void Load(Archive& archive);

 private:
  // These numbers are stored.
  enum class Kind : uint8_t { kEmpty, kFlag, kSigned, kUnsigned, kReal, kText };

  struct Cell {
    Kind kind;
    std::array<std::byte, sizeof(double)> number;  // of a text: its place in `texts_`
  };
  static_assert(sizeof(Cell) == 9);

  HRESULT AppendCell(Kind kind, double number);
  HRESULT ReadCells(IStream& stream, size_t count);
  static bool IsSound(const Cell& cell, size_t texts_before);

  std::vector<Cell> cells_;
  std::vector<BSTR> texts_;
};

}  // namespace plover::host
