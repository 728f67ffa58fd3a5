#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/database/block.h"
#include "hostapi/data_access.h"

namespace plover::host {

std::vector<OrdoDataType> TypesOf(const clSchema& schema);

// A record either shows a row of a block, which it keeps alive, or holds cells of its own. Reading
// it makes it do the first, changing it the second.
class Record final : public clDataRecord {
 public:
  explicit Record(const clSchema& schema);

  // All records are the host's, so there is no need to ask.
  static Record& From(clDataRecord& record) { return static_cast<Record&>(record); }
  static const Record& From(const clDataRecord& record) {
    return static_cast<const Record&>(record);
  }

  HRESULT BindSource(const clDataRecord& source, std::span<const clFieldMap> maps) override;
  HRESULT CopyFromSource(const clDataRecord& source) override;
  HRESULT GetString(FieldIndex field, std::string_view* text) const override;
  HRESULT GetNumber(FieldIndex field, double* value) const override;
  HRESULT GetNumberByName(std::string_view field, double* value) const override;
  HRESULT SetText(FieldIndex field, std::string_view text) override;
  HRESULT SetDateText(FieldIndex field, std::string_view digits) override;
  HRESULT SetNumber(FieldIndex field, double value) override;
  HRESULT SetNoValue(FieldIndex field) override;
  void Clear() override;

  const std::vector<OrdoDataType>& types() const { return types_; }

  // These three are for a field that is known to be of their kind.
  std::string_view Text(FieldIndex field) const {
    return shows_block_ ? block_->Text(CellAt(row_, field)) : texts_[field];
  }
  std::string_view DateDigits(FieldIndex field) const;
  std::optional<double> Number(FieldIndex field) const {
    const auto number = std::bit_cast<double>(CellAt(row_, field));
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
  }

  // Shows the record `index` of `table` if the block shown last holds it.
  bool ShowFromLastBlock(const void* table, uint32_t index) {
    if (table != table_ || !block_->Holds(index)) return false;
    row_ = block_->Row(index);
    shows_block_ = true;
    return true;
  }
  void Show(const void* table, std::shared_ptr<const Block> block, uint32_t index);
  void AppendTo(BlockBuilder& builder) const;

 private:
  OrdoDataType TypeOf(FieldIndex field) const {
    return field < types_.size() ? types_[field] : OrdoDataType::kUnknown;
  }
  bool HoldsNumbers(FieldIndex field) const {
    return TypeOf(field) == OrdoDataType::kNumeric || TypeOf(field) == OrdoDataType::kTime;
  }
  HRESULT CheckMap(const Record& source, const clFieldMap& map) const;
  HRESULT SetNumberText(FieldIndex field, std::string_view text);
  HRESULT FailOnField(FieldIndex field, std::string_view complaint) const;
  void CopyCell(const Record& source, const clFieldMap& map);
  void OwnCells();
  void ShowOwnCells();

  clSchema schema_;
  std::vector<OrdoDataType> types_;
  std::vector<clFieldMap> maps_;

  const std::byte* row_ = nullptr;
  bool shows_block_ = false;
  const void* table_ = nullptr;  // where `block_` comes from
  std::shared_ptr<const Block> block_;
  std::vector<Cell> cells_;
  std::vector<std::string> texts_;
};

}  // namespace plover::host
