#pragma once

#include <memory>
#include <vector>

#include "host/database/block_cache.h"
#include "host/database/record.h"
#include "platform/archive.h"

namespace plover::host {

// The fields and records of a database.
class RecordTable final : public clDataFile {
 public:
  explicit RecordTable(PartFile& file) : file_(file) {}

  uint32_t GetRecordCount() const override { return WrittenCount() + builder_.count(); }
  HRESULT CreateRecord(std::unique_ptr<clDataRecord>* record) override;
  HRESULT ReadRecord(uint32_t index, clDataRecord& record) override;
  HRESULT AppendRecord(const clDataRecord& record) override;

  clSchema& schema() { return schema_; }
  // Writes the records that wait for their block to fill. Fails when the schema no longer fits.
  HRESULT Flush();
  // The table's share of the catalog: the fields, and where each block ends.
  void Serialize(Archive& archive);

 private:
  uint32_t WrittenCount() const { return block_ends_.empty() ? 0 : block_ends_.back(); }
  HRESULT CheckTypes(const std::vector<OrdoDataType>& types) const;
  HRESULT ReadFromOtherBlock(uint32_t index, Record& record);
  HRESULT LoadBlock(uint32_t number, std::shared_ptr<const Block>* loaded);
  HRESULT WriteBlock();
  void SerializeBlockEnds(Archive& archive);

  PartFile& file_;
  clSchema schema_;
  std::vector<OrdoDataType> types_;   // those that the records have
  std::vector<uint32_t> block_ends_;  // the number of records up to the end of each block
  BlockBuilder builder_;
  BlockCache cache_;
};

}  // namespace plover::host
