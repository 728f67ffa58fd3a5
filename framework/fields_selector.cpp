/*
 * Checks each field or sort key that a caller asks for against the schema of the task's input
 * database, then appends it to a field list or a compound key. Each adder starts with GetSchema,
 * directly or through FindField, so the task needs its input database first. A refusal goes into
 * the task's error record with its reason, and the refused item is not appended.
 */
#include "framework/fields_selector.h"

#include "framework/strings.h"
#include "hostapi/data_access.h"
#include "platform/text.h"

namespace plover {

HRESULT clFieldSelection::AddByName(const BSTR& name) {
  if (name.IsEmpty()) return RecordError(text::kUnknownFieldName);
  clSchema* schema = nullptr;
  FieldIndex index = kNoField;
  RETURN_IF_FAILED(FindField(name, &schema, &index));
  return fields_.AppendFldFromSchema(*schema, index);
}

// Indexes count from zero: with 5 fields, 0 to 4 pass and 5 is refused. The sign is tested first,
// so a negative number never reaches the cast to FieldIndex.
HRESULT clFieldSelection::AddByIndex(int32_t index) {
  if (index < 0) return RecordError(text::kInvalidFieldId);
  clSchema* schema = nullptr;
  RETURN_IF_FAILED(GetSchema(&schema));
  const auto field = static_cast<FieldIndex>(index);
  if (field >= schema->NumberOfFields()) return RecordError(text::kInvalidFieldId);
  return fields_.AppendFldFromSchema(*schema, field);
}

// A failure on the way keeps the fields that were already added.
HRESULT clFieldSelection::AddAll() {
  clSchema* schema = nullptr;
  RETURN_IF_FAILED(GetSchema(&schema));
  for (FieldIndex index = 0; index < schema->NumberOfFields(); ++index) {
    RETURN_IF_FAILED(fields_.AppendFldFromSchema(*schema, index));
  }
  return S_OK;
}

HRESULT clFieldSelection::AddSortKey(const BSTR& field, const BSTR& direction) {
  if (field.IsEmpty()) return RecordError(text::kUnknownFieldName);
  // Case does not matter, so "d" sorts downwards like "D". Whole words such as "asc" and an empty
  // direction are refused.
  const std::string letter = ToUpper(direction.ToUtf8());
  if (letter != "A" && letter != "D") return RecordError(text::kInvalidSortDirection);

  clSchema* schema = nullptr;
  FieldIndex index = kNoField;
  RETURN_IF_FAILED(FindField(field, &schema, &index));
  const clFieldDefinition* definition = schema->FieldDefPtrAt(index);
  if (!definition) return RecordError(text::kInternalError);
  // The key takes its name from the definition, so a field that was asked for by its tag is stored
  // under its field name.
  const clKey key{definition->name, definition->OrdoType(), letter == "A"};
  return Succeeded(sort_key_.AppendKey(key)) ? S_OK : RecordError(text::kCannotCreateKey);
}

HRESULT clFieldSelection::GetSchema(clSchema** schema) const {
  const auto access = As<INativeDataAccess>(task_.InputDatabase());
  const bool found = access && Succeeded(access->GetSchema(schema)) && *schema;
  return found ? S_OK : RecordError(text::kNoSchema);
}

HRESULT clFieldSelection::FindField(const BSTR& name, clSchema** schema, FieldIndex* index) const {
  RETURN_IF_FAILED(GetSchema(schema));
  ComPtr<IInitTask> task;
  RETURN_IF_FAILED(Query(&task_, &task));
  BOOL use_tags = 0;
  // E_NOTIMPL means that the task knows no tags. It is no error here: `use_tags` stays 0 and the
  // name is read as a field name.
  if (const HRESULT status = task->get_UseTags(&use_tags); status != E_NOTIMPL) {
    RETURN_IF_FAILED(status);
  }

  const std::string field = use_tags ? (*schema)->TagNameToFieldName(name.ToUtf8()) : name.ToUtf8();
  if (field.empty()) return RecordError(text::kUnknownTagName);
  *index = (*schema)->IndexFromFieldName(field);
  return *index == kNoField ? RecordError(text::kUnknownFieldName) : S_OK;
}

}  // namespace plover
