/*
 * Gives typed access to the fields of one record, which is either a row inside a shared block or
 * values held in the object itself. Reads go through `row_`, which points at the block's row or at
 * `cells_`; text comes from the block or from `texts_`. The `Set` methods check the field first
 * and then call `OwnCells`, which copies a shown row, so a block is never written to.
 */
#include "host/database/record.h"

#include <algorithm>

#include "platform/com/error_info.h"
#include "platform/date_time.h"
#include "platform/text.h"

namespace plover::host {
namespace {

// A sign alone does not count: "-12" passes, "-" and "1.5" do not.
bool IsWholeNumber(std::string_view text) {
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  return !text.empty() && std::ranges::all_of(text, IsDigit);
}

}  // namespace

std::vector<OrdoDataType> TypesOf(const clSchema& schema) {
  std::vector<OrdoDataType> types;
  for (const clFieldDefinition& field : schema.Fields()) types.push_back(field.OrdoType());
  return types;
}

Record::Record(const clSchema& schema)
    : schema_(schema),
      types_(TypesOf(schema)),
      cells_(types_.size(), kNoValue),
      texts_(types_.size()) {
  ShowOwnCells();
}

// All maps are checked before any is kept, so a failure leaves the earlier binding in place.
HRESULT Record::BindSource(const clDataRecord& source, std::span<const clFieldMap> maps) {
  for (const clFieldMap& map : maps) RETURN_IF_FAILED(CheckMap(From(source), map));
  maps_.assign(maps.begin(), maps.end());
  return S_OK;
}

HRESULT Record::CopyFromSource(const clDataRecord& source) {
  OwnCells();
  for (const clFieldMap& map : maps_) {
    // The source may be another record than the one given to `BindSource`, so its types are
    // checked again. A failure leaves the fields of the earlier maps copied.
    RETURN_IF_FAILED(CheckMap(From(source), map));
    CopyCell(From(source), map);
  }
  return S_OK;
}

HRESULT Record::GetString(FieldIndex field, std::string_view* text) const {
  if (TypeOf(field) == OrdoDataType::kCharacter) return CopyOut(text, Text(field));
  if (TypeOf(field) == OrdoDataType::kDate) return CopyOut(text, DateDigits(field));
  return FailOnField(field, "holds no text");
}

// A cell without a finite number reads as 0, just like a stored zero.
HRESULT Record::GetNumber(FieldIndex field, double* value) const {
  if (!HoldsNumbers(field)) return FailOnField(field, "holds no numbers");
  return CopyOut(value, Number(field).value_or(0));
}

HRESULT Record::GetNumberByName(std::string_view field, double* value) const {
  FieldIndex index = kNoField;
  RETURN_IF_FAILED(schema_.FindField(field, &index));
  return GetNumber(index, value);
}

HRESULT Record::SetText(FieldIndex field, std::string_view text) {
  if (HoldsNumbers(field)) return SetNumberText(field, Trim(text));
  if (TypeOf(field) != OrdoDataType::kCharacter) return SetDateText(field, text);
  OwnCells();
  texts_[field] = text;
  return S_OK;
}

HRESULT Record::SetDateText(FieldIndex field, std::string_view digits) {
  if (TypeOf(field) != OrdoDataType::kDate) return FailOnField(field, "holds no dates");
  // The characters of a date are the cell: "20240131" fills its eight bytes as they stand. Text
  // that is no date empties the field instead of failing.
  const Cell cell = ParseDateDigits(digits)
                        ? CellAt(reinterpret_cast<const std::byte*>(digits.data()), 0)
                        : kNoValue;
  OwnCells();
  cells_[field] = cell;
  return S_OK;
}

HRESULT Record::SetNumber(FieldIndex field, double value) {
  if (!HoldsNumbers(field)) return FailOnField(field, "holds no numbers");
  OwnCells();
  cells_[field] = std::isfinite(value) ? std::bit_cast<Cell>(value) : kNoValue;
  return S_OK;
}

HRESULT Record::SetNoValue(FieldIndex field) {
  if (field >= types_.size()) return schema_.FieldDefAt(field, nullptr);
  OwnCells();
  cells_[field] = kNoValue;
  texts_[field].clear();
  return S_OK;
}

// Everything is overwritten, so `OwnCells` is not needed. The block is kept, and
// `ShowFromLastBlock` can go back to it.
void Record::Clear() {
  std::ranges::fill(cells_, kNoValue);
  for (std::string& text : texts_) text.clear();
  ShowOwnCells();
}

std::string_view Record::DateDigits(FieldIndex field) const {
  if (CellAt(row_, field) == kNoValue) return {};
  return {reinterpret_cast<const char*>(row_) + field * sizeof(Cell), sizeof(Cell)};
}

void Record::Show(const void* table, std::shared_ptr<const Block> block, uint32_t index) {
  table_ = table;
  block_ = std::move(block);
  // The block has to hold `index`: the result is not looked at, and `row_` would stay where it
  // was.
  ShowFromLastBlock(table, index);
}

void Record::AppendTo(BlockBuilder& builder) const {
  for (FieldIndex field = 0; field < types_.size(); ++field) {
    if (types_[field] == OrdoDataType::kCharacter) {
      // A text cell has meaning only within its own block, so the text itself is handed over.
      builder.AddText(Text(field));
    } else {
      builder.AddCell(CellAt(row_, field));
    }
  }
  builder.EndRecord();
}

HRESULT Record::CheckMap(const Record& source, const clFieldMap& map) const {
  const OrdoDataType type = TypeOf(map.target);
  // An index out of range has the type `kUnknown` on both sides, which must not pass as a match.
  if (type != OrdoDataType::kUnknown && type == source.TypeOf(map.source)) return S_OK;
  return FailOnField(map.target, "has no source field of its type");
}

HRESULT Record::SetNumberText(FieldIndex field, std::string_view text) {
  const bool is_time = TypeOf(field) == OrdoDataType::kTime;
  if (const std::optional<double> value = is_time ? ParseSeconds(text) : ParseNumber(text)) {
    return SetNumber(field, *value);
  }
  // `ParseNumber` has refused the text by now, so a whole number is taken to be too large, and the
  // field is left empty. "12a" is an error.
  const bool too_large = !is_time && IsWholeNumber(text);
  if (text.empty() || too_large) return SetNoValue(field);
  return FailOnField(field, "cannot hold " + Quote(text));
}

HRESULT Record::FailOnField(FieldIndex field, std::string_view complaint) const {
  clFieldDefinition definition;
  RETURN_IF_FAILED(schema_.FieldDefAt(field, &definition));
  return Fail(DISP_E_TYPEMISMATCH,
              "the field " + Quote(definition.name) + ' ' + std::string(complaint));
}

void Record::CopyCell(const Record& source, const clFieldMap& map) {
  if (types_[map.target] == OrdoDataType::kCharacter) {
    texts_[map.target] = source.Text(map.source);
  } else {
    cells_[map.target] = CellAt(source.row_, map.source);
  }
}

void Record::OwnCells() {
  if (!shows_block_) return;
  // `shows_block_` is still set, so the texts come from the block. After `ShowOwnCells` each field
  // would be copied from itself.
  for (FieldIndex field = 0; field < types_.size(); ++field) CopyCell(*this, {field, field});
  ShowOwnCells();
}

void Record::ShowOwnCells() {
  row_ = std::as_bytes(std::span(cells_)).data();
  shows_block_ = false;
}

}  // namespace plover::host
