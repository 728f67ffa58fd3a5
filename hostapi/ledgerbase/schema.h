#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hostapi/ledgerbase/field_definition.h"
#include "platform/com/hresult.h"
#include "platform/text.h"

namespace plover {

// The status of a lookup that finds no field. The error information names the field.
inline constexpr HRESULT SCHEMA_E_NOFIELD = MakeHResult(0x83010001);

// The fields of a database. Their names are valid, and differ in more than case.
class clSchema {
 public:
  uint32_t NumberOfFields() const { return static_cast<uint32_t>(fields_.size()); }
  std::span<const clFieldDefinition> Fields() const { return fields_; }

  // kNoField when there is none. Names are looked up without regard to case.
  FieldIndex IndexFromFieldName(std::string_view name) const;
  // The same as a status.
  HRESULT FindField(std::string_view name, FieldIndex* index) const;
  // Null when there is none.
  const clFieldDefinition* FieldDefPtrAt(FieldIndex index) const;
  const clFieldDefinition* FieldDefPtrAt(std::string_view name) const;
  HRESULT FieldDefAt(FieldIndex index, clFieldDefinition* definition) const;
  HRESULT FieldDefAt(std::string_view name, clFieldDefinition* definition) const;
  // The name of the field with this tag; empty when there is none.
  std::string TagNameToFieldName(std::string_view tag) const;

  // Letters, digits and "_", not starting with a digit.
  static bool IsValidFldName(std::string_view name);
  // Puts "_" for what a name cannot hold, and before a leading digit.
  static std::string MakeFldNameValid(std::string_view name);

  // The new field comes last. Its name is made valid, and gets a number when it is taken.
  HRESULT AppendFieldDef(clFieldDefinition definition);
  HRESULT AddCharacterFieldToNewSchema(std::string_view name, uint32_t length,
                                       std::string_view description);
  HRESULT AddNumericFieldToNewSchema(std::string_view name, uint32_t decimals,
                                     std::string_view description);
  HRESULT AddDateFieldToNewSchema(std::string_view name, std::string_view description);
  HRESULT AddTimeFieldToNewSchema(std::string_view name, std::string_view description);
  // Fails when the name is invalid or that of another field.
  HRESULT ReplaceFieldDefAt(FieldIndex index, clFieldDefinition definition);
  void ProtectFields(bool is_protected);

  friend bool operator==(const clSchema& a, const clSchema& b) { return a.fields_ == b.fields_; }

 private:
  std::vector<clFieldDefinition> fields_;
  // For a name in upper case, the number up to which all are known to be taken.
  TextMap<uint32_t> last_numbers_;
};

}  // namespace plover
