/*
 * Stores records in blocks, each of them one part of the file. Appended records gather in
 * `builder_` until it is full, a read needs them or `Flush` is called; `WriteBlock` then writes
 * them and notes in `block_ends_` how many records there are so far. A read tries the record's
 * last block, then the cache, then the file. `Serialize` covers only the schema and the block
 * ends, so `Flush` has to come before a save.
 */
#include "host/database/record_table.h"

#include <algorithm>
#include <limits>

#include "host/database/failures.h"

namespace plover::host {
namespace {

constexpr uint32_t kMostRecords = std::numeric_limits<int32_t>::max();

void SerializeField(Archive& archive, clFieldDefinition& field) {
  uint8_t is_protected = field.is_protected;
  uint8_t is_virtual = field.is_virtual;
  archive.Transfer(field.name, field.type, field.length, field.decimals, field.description,
                   field.parameter, field.tag, is_protected, is_virtual);
  // The flags travel as bytes, so whatever value a file holds gives a valid bool.
  field.is_protected = is_protected != 0;
  field.is_virtual = is_virtual != 0;
}

void SerializeSchema(Archive& archive, clSchema& schema) {
  uint32_t count = schema.NumberOfFields();
  archive.Transfer(count);
  clSchema loaded;
  for (FieldIndex i = 0; i < count && archive.ok(); ++i) {
    clFieldDefinition field = archive.IsLoading() ? clFieldDefinition() : schema.Fields()[i];
    SerializeField(archive, field);
    if (archive.IsLoading()) archive.Check(loaded.AppendFieldDef(std::move(field)));
  }
  // The new fields are put together aside, so a load that fails leaves the schema as it was.
  if (archive.ok() && archive.IsLoading() && loaded != schema) schema = std::move(loaded);
}

}  // namespace

HRESULT RecordTable::CreateRecord(std::unique_ptr<clDataRecord>* record) {
  return CopyOut(record, std::make_unique<Record>(schema_));
}

HRESULT RecordTable::ReadRecord(uint32_t index, clDataRecord& record) {
  Record& target = Record::From(record);
  return target.ShowFromLastBlock(this, index) ? S_OK : ReadFromOtherBlock(index, target);
}

HRESULT RecordTable::AppendRecord(const clDataRecord& record) {
  if (file_.finished() || GetRecordCount() == kMostRecords) {
    return Fail(E_ACCESSDENIED, "the database " + file_.path() + " takes no more records");
  }
  // The first record settles the types. Until then the schema may still change.
  if (GetRecordCount() == 0) types_ = TypesOf(schema_);
  const Record& source = Record::From(record);
  RETURN_IF_FAILED(CheckTypes(source.types()));
  source.AppendTo(builder_);
  return builder_.IsFull() ? WriteBlock() : S_OK;
}

HRESULT RecordTable::Flush() {
  // `schema()` lets callers change the fields after records were added. Only the types are
  // compared, so a new name is no failure.
  if (GetRecordCount() > 0) RETURN_IF_FAILED(CheckTypes(TypesOf(schema_)));
  return WriteBlock();
}

void RecordTable::Serialize(Archive& archive) {
  SerializeSchema(archive, schema_);
  SerializeBlockEnds(archive);
  if (archive.IsLoading()) types_ = TypesOf(schema_);
}

HRESULT RecordTable::CheckTypes(const std::vector<OrdoDataType>& types) const {
  if (types == types_) return S_OK;
  return Fail(E_INVALIDARG, "the fields differ from those of the records in " + file_.path());
}

HRESULT RecordTable::ReadFromOtherBlock(uint32_t index, Record& record) {
  if (index >= GetRecordCount()) {
    return Fail(E_INVALIDARG, "the database " + file_.path() + " has no record number " +
                                  std::to_string(uint64_t{index} + 1));
  }
  RETURN_IF_FAILED(CheckTypes(record.types()));
  // Waiting records can be read only from a block, so they are written early, and blocks may
  // differ in length.
  if (index >= WrittenCount()) RETURN_IF_FAILED(WriteBlock());

  // Finds the first end above the index. With ends 100 and 250, index 99 is in block 0 and index
  // 100 in block 1.
  const auto number =
      static_cast<uint32_t>(std::ranges::upper_bound(block_ends_, index) - block_ends_.begin());
  std::shared_ptr<const Block> block = cache_.Find(number);
  if (!block) RETURN_IF_FAILED(LoadBlock(number, &block));
  record.Show(this, std::move(block), index);
  return S_OK;
}

HRESULT RecordTable::LoadBlock(uint32_t number, std::shared_ptr<const Block>* loaded) {
  Bytes bytes;
  RETURN_IF_FAILED(file_.Read(kRecordsOwner, number, &bytes));
  // With ends 100 and 250, block 1 starts at index 100 and is to hold 150 records.
  const uint32_t first = number == 0 ? 0 : block_ends_[number - 1];
  std::optional<Block> block =
      Block::Parse(std::move(bytes), types_, first, block_ends_[number] - first);
  if (!block) return FailAsDamaged(file_.path());
  *loaded = std::make_shared<const Block>(std::move(*block));
  cache_.Offer(number, *loaded);
  return S_OK;
}

HRESULT RecordTable::WriteBlock() {
  if (builder_.count() == 0) return S_OK;
  const auto number = static_cast<uint32_t>(block_ends_.size());
  // The end is taken while the builder still counts its records: 250 written and 30 waiting give
  // 280.
  block_ends_.push_back(GetRecordCount());
  return file_.Write(kRecordsOwner, number, builder_.Take());
}

void RecordTable::SerializeBlockEnds(Archive& archive) {
  auto count = static_cast<uint32_t>(block_ends_.size());
  archive.Transfer(count);
  if (!archive.IsLoading()) {
    for (uint32_t& end : block_ends_) archive.Transfer(end);
    return;
  }
  block_ends_.clear();
  // Cached blocks go by number, and the numbers may now stand for other blocks.
  cache_ = {};
  while (block_ends_.size() < count && archive.ok()) {
    uint32_t end = 0;
    archive.Transfer(end);
    // Each end has to lie above the one before, so that no block is empty and the subtraction in
    // `LoadBlock` cannot wrap.
    if (end <= WrittenCount() || end > kMostRecords) archive.Check(E_INVALIDDATA);
    if (archive.ok()) block_ends_.push_back(end);
  }
}

}  // namespace plover::host
