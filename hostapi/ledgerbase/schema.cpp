/*
 * Holds the fields of a database in order, a field's position being its number, and keeps their
 * names valid and distinct apart from case. `AppendFieldDef` does so by altering a name that will
 * not do, `ReplaceFieldDefAt` by refusing it; the functions that add a field of a given type all
 * go through the former. Lookups by name scan for an index first, and the other forms turn that
 * index into a pointer, a copy or a status.
 */
#include "hostapi/ledgerbase/schema.h"

#include <algorithm>

#include "platform/com/error_info.h"
#include "platform/text.h"

namespace plover {
namespace {

bool IsNameCharacter(char32_t character) {
  return character == '_' || IsDigit(character) || IsLetter(character);
}

HRESULT FailWithoutField(FieldIndex index) {
  return Fail(SCHEMA_E_NOFIELD, "the database has no field number " + std::to_string(index));
}

clFieldDefinition NewField(std::string_view name, RawDataType type, std::string_view description,
                           uint32_t length = kFixedFieldLength, uint32_t decimals = 0) {
  return {std::string(name), type, length, decimals, std::string(description)};
}

}  // namespace

FieldIndex clSchema::IndexFromFieldName(std::string_view name) const {
  const auto field = std::ranges::find_if(
      fields_, [&](const clFieldDefinition& each) { return EqualsIgnoringCase(each.name, name); });
  return field == fields_.end() ? kNoField : static_cast<FieldIndex>(field - fields_.begin());
}

HRESULT clSchema::FindField(std::string_view name, FieldIndex* index) const {
  const FieldIndex found = IndexFromFieldName(name);
  // `index` is left as it was on failure, which `clFieldList::Validate` passes on to its fields.
  if (found == kNoField) return Fail(SCHEMA_E_NOFIELD, "the database has no field " + Quote(name));
  return CopyOut(index, found);
}

const clFieldDefinition* clSchema::FieldDefPtrAt(FieldIndex index) const {
  return index < fields_.size() ? &fields_[index] : nullptr;
}

const clFieldDefinition* clSchema::FieldDefPtrAt(std::string_view name) const {
  // A name that is not found comes as kNoField, which fails the range check of the other overload
  // and so gives null.
  return FieldDefPtrAt(IndexFromFieldName(name));
}

HRESULT clSchema::FieldDefAt(FieldIndex index, clFieldDefinition* definition) const {
  const clFieldDefinition* field = FieldDefPtrAt(index);
  return field ? CopyOut(definition, *field) : FailWithoutField(index);
}

HRESULT clSchema::FieldDefAt(std::string_view name, clFieldDefinition* definition) const {
  FieldIndex index = kNoField;
  RETURN_IF_FAILED(FindField(name, &index));
  return FieldDefAt(index, definition);
}

std::string clSchema::TagNameToFieldName(std::string_view tag) const {
  for (const clFieldDefinition& field : fields_) {
    // Fields without a tag are passed over, or an empty `tag` would find the first of them.
    if (!field.tag.empty() && EqualsIgnoringCase(field.tag, tag)) return field.name;
  }
  return {};
}

bool clSchema::IsValidFldName(std::string_view name) { return name == MakeFldNameValid(name); }

std::string clSchema::MakeFldNameValid(std::string_view name) {
  // Works on code points, so that a character of several bytes becomes one "_" and not several.
  std::u32string characters = CodePoints(name);
  std::ranges::replace_if(characters, std::not_fn(IsNameCharacter), U'_');
  // "1. Rate" has become "1__Rate" by now and ends as "_1__Rate"; an empty name ends as "_".
  if (characters.empty() || IsDigit(characters.front())) characters.insert(0, 1, U'_');
  return FromCodePoints(characters);
}

HRESULT clSchema::AppendFieldDef(clFieldDefinition definition) {
  if (definition.OrdoType() == OrdoDataType::kUnknown) {
    return Fail(E_INVALIDARG, "the field " + Quote(definition.name) + " has an unknown type");
  }
  const std::string base = MakeFldNameValid(definition.name);
  definition.name = base;
  // With "Ort" in the schema, a first "ORT" becomes "ORT1" and a further "ort" goes on to "ort2",
  // as the upper-case key lets all spellings share one count. The count saves trying the lower
  // numbers again, and the loop still skips a number that some other field's name already uses.
  while (FieldDefPtrAt(definition.name)) {
    definition.name = base + std::to_string(++last_numbers_[ToUpper(base)]);
  }
  fields_.push_back(std::move(definition));
  return S_OK;
}

HRESULT clSchema::AddCharacterFieldToNewSchema(std::string_view name, uint32_t length,
                                               std::string_view description) {
  return AppendFieldDef(NewField(name, RawDataType::kCharacter, description, length));
}

HRESULT clSchema::AddNumericFieldToNewSchema(std::string_view name, uint32_t decimals,
                                             std::string_view description) {
  return AppendFieldDef(
      NewField(name, RawDataType::kNumeric, description, kFixedFieldLength, decimals));
}

HRESULT clSchema::AddDateFieldToNewSchema(std::string_view name, std::string_view description) {
  return AppendFieldDef(NewField(name, RawDataType::kDate, description));
}

HRESULT clSchema::AddTimeFieldToNewSchema(std::string_view name, std::string_view description) {
  return AppendFieldDef(NewField(name, RawDataType::kTime, description));
}

HRESULT clSchema::ReplaceFieldDefAt(FieldIndex index, clFieldDefinition definition) {
  if (index >= fields_.size()) return FailWithoutField(index);
  const FieldIndex namesake = IndexFromFieldName(definition.name);
  // The field may keep its own name or change its case, hence the comparison with `index`.
  if (!IsValidFldName(definition.name) || (namesake != kNoField && namesake != index)) {
    return Fail(E_INVALIDARG, "a field cannot be named " + Quote(definition.name));
  }
  fields_[index] = std::move(definition);
  last_numbers_.clear();  // a numbered name may have become free
  return S_OK;
}

void clSchema::ProtectFields(bool is_protected) {
  for (clFieldDefinition& field : fields_) field.is_protected = is_protected;
}

}  // namespace plover
