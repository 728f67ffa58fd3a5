/*
 * Keeps ordered choices of fields and sort keys, both searched by name without regard to case. A
 * field's number is its position in one particular schema, so `Validate` must renew it by name
 * before the list is used with another.
 */
#include "hostapi/ledgerbase/field_list.h"

#include <algorithm>

#include "platform/text.h"

namespace plover {
namespace {

template <class Fields>
auto FindByName(Fields& fields, std::string_view name) {
  return std::ranges::find_if(
      fields, [&](const auto& field) { return EqualsIgnoringCase(field.field_name, name); });
}

}  // namespace

const clFieldDescriptor* clFieldList::FldPtrAt(std::string_view name) const {
  const auto field = FindByName(fields_, name);
  return field == fields_.end() ? nullptr : &*field;
}

HRESULT clFieldList::AppendFldFromSchema(const clSchema& schema, FieldIndex index) {
  clFieldDefinition definition;
  RETURN_IF_FAILED(schema.FieldDefAt(index, &definition));
  AppendFld({index, definition.name});
  return S_OK;
}

void clFieldList::DeleteFld(std::string_view name) {
  const auto field = FindByName(fields_, name);
  if (field != fields_.end()) fields_.erase(field);
}

HRESULT clFieldList::Validate(const clSchema& schema) {
  // A missing name ends the loop: earlier fields then have their new numbers, while this one and
  // those after it keep their old ones.
  for (clFieldDescriptor& field : fields_) {
    RETURN_IF_FAILED(schema.FindField(field.field_name, &field.field_number));
  }
  return S_OK;
}

void clFieldList::Serialize(Archive& archive) {
  uint32_t count = NumberOfFields();
  archive.Transfer(count);
  // When loading, `count` now holds the stored count and drives the loop. The old list survives a
  // failure up to here; a later one leaves the fields read so far.
  if (archive.ok() && archive.IsLoading()) fields_.clear();
  for (uint32_t i = 0; i < count && archive.ok(); ++i) {
    clFieldDescriptor field = archive.IsLoading() ? clFieldDescriptor() : fields_[i];
    archive.Transfer(field.field_number, field.field_name);
    if (archive.ok() && archive.IsLoading()) AppendFld(std::move(field));
  }
}

HRESULT clCompoundKey::AppendKey(clKey key) {
  if (FindByName(keys_, key.field_name) != keys_.end()) return E_INVALIDARG;
  keys_.push_back(std::move(key));
  return S_OK;
}

}  // namespace plover
