// Choices of fields: lists, maps between two schemas, and sort keys.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hostapi/ledgerbase/schema.h"
#include "platform/archive.h"

namespace plover {

struct clFieldDescriptor {
  FieldIndex field_number = kNoField;
  std::string field_name;

  friend bool operator==(const clFieldDescriptor&, const clFieldDescriptor&) = default;
};

class clFieldList {
 public:
  uint32_t NumberOfFields() const { return static_cast<uint32_t>(fields_.size()); }
  std::span<const clFieldDescriptor> Fields() const { return fields_; }
  // The first field of this name, whatever its case; null when there is none.
  const clFieldDescriptor* FldPtrAt(std::string_view name) const;

  void AppendFld(clFieldDescriptor field) { fields_.push_back(std::move(field)); }
  HRESULT AppendFldFromSchema(const clSchema& schema, FieldIndex index);
  // Removes the field that `FldPtrAt` finds.
  void DeleteFld(std::string_view name);

  // Gives each field the number that its name has in `schema`; fails for one that is not there.
  HRESULT Validate(const clSchema& schema);
  // A 32-bit count, then each field's 32-bit number and its name. Loading replaces the list.
  void Serialize(Archive& archive);

  friend bool operator==(const clFieldList&, const clFieldList&) = default;

 private:
  std::vector<clFieldDescriptor> fields_;
};

// Which field of a source record feeds which field of a target record.
struct clFieldMap {
  FieldIndex source;
  FieldIndex target;
};

struct clKey {
  std::string field_name;
  OrdoDataType type;
  bool ascending;
};

class clCompoundKey {
 public:
  std::span<const clKey> Keys() const { return keys_; }
  // Refuses a field that the key has already.
  HRESULT AppendKey(clKey key);

 private:
  std::vector<clKey> keys_;
};

}  // namespace plover
