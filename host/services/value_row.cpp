/*
 * Packs variants into cells of a kind and the bytes of a double, and unpacks them again. Strings
 * live in a second list, and a text cell holds its place there as a number. Saving writes the
 * cells as one block and then the strings; loading reads the block in portions and checks each
 * cell before At can rely on it. The two lists must therefore grow in step.
 */
#include "host/services/value_row.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace plover::host {
namespace {

// Most rows are those of short audit units, and then need one allocation.
constexpr size_t kFirstCapacity = 16;
constexpr size_t kCellsPerRead = 4096;

template <class Integer>
bool Fits(double number) {
  using Limits = std::numeric_limits<Integer>;
  // NaN fails both comparisons. The range matters because At casts the number to the integer type,
  // which is undefined for a value outside it.
  return number >= Limits::min() && number <= Limits::max();
}

}  // namespace

HRESULT ValueRow::Append(const VARIANT& value) {
  // A double holds any 32-bit integer exactly, so one number format serves for these kinds.
  if (const auto* real = std::get_if<double>(&value)) return AppendCell(Kind::kReal, *real);
  if (const auto* whole = std::get_if<int32_t>(&value)) return AppendCell(Kind::kSigned, *whole);
  if (const auto* count = std::get_if<uint32_t>(&value)) return AppendCell(Kind::kUnsigned, *count);
  if (const auto* flag = std::get_if<bool>(&value)) return AppendCell(Kind::kFlag, *flag);
  if (const auto* text = std::get_if<BSTR>(&value)) {
    // The string goes in first, so its place is the new size less one: the first text gets 0.
    texts_.push_back(*text);
    return AppendCell(Kind::kText, static_cast<double>(texts_.size() - 1));
  }
  return std::holds_alternative<std::monostate>(value) ? AppendCell(Kind::kEmpty, 0)
                                                       : DISP_E_TYPEMISMATCH;
}

// `index` must be below size(); it is not checked here.
VARIANT ValueRow::At(size_t index) const {
  const auto number = std::bit_cast<double>(cells_[index].number);
  switch (cells_[index].kind) {
    case Kind::kEmpty:
      break;
    case Kind::kFlag:
      return number != 0;
    case Kind::kSigned:
      return static_cast<int32_t>(number);
    case Kind::kUnsigned:
      return static_cast<uint32_t>(number);
    case Kind::kReal:
      return number;
    case Kind::kText:
      return texts_[static_cast<size_t>(number)];
  }
  return {};
}

void ValueRow::Save(Archive& archive) {
  auto count = static_cast<uint32_t>(cells_.size());
  archive.Transfer(count);
  if (archive.ok() && count > 0) {
    // The cells go out as they lie in memory, so changing Cell or the order of its kinds changes
    // the stored format.
    archive.Check(archive.stream().Write(std::as_bytes(std::span(cells_))));
  }
  for (BSTR& text : texts_) archive.Transfer(text);
}

void ValueRow::Load(Archive& archive) {
  uint32_t count = 0;
  archive.Transfer(count);
  if (archive.ok()) archive.Check(ReadCells(archive.stream(), count));
  for (const Cell& cell : cells_) {
    // The strings read so far give the place that the next text cell must hold. For the cells
    // text, real, text, the places have to be 0 and 1; anything else would let At reach a wrong or
    // absent string.
    if (!IsSound(cell, texts_.size())) archive.Check(E_INVALIDDATA);
    if (!archive.ok()) return;
    if (cell.kind == Kind::kText) archive.Transfer(texts_.emplace_back());
  }
}

HRESULT ValueRow::AppendCell(Kind kind, double number) {
  if (cells_.empty()) cells_.reserve(kFirstCapacity);
  cells_.push_back({kind, std::bit_cast<decltype(Cell::number)>(number)});
  return S_OK;
}

// The count comes from a file, so the row grows only as far as the stream really delivers.
HRESULT ValueRow::ReadCells(IStream& stream, size_t count) {
  // A count of 10,000 grows the row to 4,096, 8,192 and 10,000 cells. A false count thus adds at
  // most one portion beyond what has been read.
  while (cells_.size() < count) {
    const size_t start = cells_.size();
    cells_.resize(std::min(count, start + kCellsPerRead));
    const auto bytes = std::as_writable_bytes(std::span(cells_).subspan(start));
    size_t bytes_read = 0;
    RETURN_IF_FAILED(stream.Read(bytes, &bytes_read));
    if (bytes_read < bytes.size()) return E_FAIL;
  }
  return S_OK;
}

bool ValueRow::IsSound(const Cell& cell, size_t texts_before) {
  const auto number = std::bit_cast<double>(cell.number);
  if (cell.kind == Kind::kSigned) return Fits<int32_t>(number);
  if (cell.kind == Kind::kUnsigned) return Fits<uint32_t>(number);
  if (cell.kind == Kind::kText) return number == static_cast<double>(texts_before);
  // Leaves empty, flag and real, for which any number will do. A kind byte above kText is refused,
  // so kText has to stay the last one.
  return cell.kind < Kind::kText;
}

}  // namespace plover::host
