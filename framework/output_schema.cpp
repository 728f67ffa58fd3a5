// The part of clDocumentDBTask that starts an output schema with copies of input fields.
#include "framework/document_db_task.h"
#include "hostapi/database_services.h"
#include "hostapi/status.h"

namespace plover {

// Clears the target, moves the carried fields to the front of the selection and then copies the
// selection. The reordering changes `selected_fields_` itself, so later users of the list see the
// new order too.
HRESULT clDocumentDBTask::BuildOutputSchema(clSchema& target, bool build_maps) {
  target = clSchema();
  clSchema* input_schema = nullptr;
  RETURN_IF_FAILED(GetInputSchema(&input_schema));
  // Without a data file the target stays empty, the old maps stay, and the call still succeeds.
  if (!GetInputDataFile()) return S_OK;
  // AddSelectedFieldsToSchema only appends maps, so a second build would otherwise list each field
  // twice.
  if (build_maps) ClearFieldMaps();
  if (input_schema) PutCarryOverFieldsFirst(*input_schema);
  return AddSelectedFieldsToSchema(target, selected_fields_, build_maps);
}

// Only reorders the selection and adds nothing to it. With A, B, C, D selected and C, A carried,
// the result is C, A, B, D. An exempt database, or one whose carry-over is missing, inactive or
// failing, leaves the order alone.
void clDocumentDBTask::PutCarryOverFieldsFirst(const clSchema& input_schema) {
  if (As<ICarryOverExempt>(input_.object) || input_schema.NumberOfFields() == 0) return;
  const auto carry_over = As<IOutputCarryOver>(input_.object);
  bool active = false;
  std::vector<FieldIndex> carried;
  if (!carry_over || Failed(carry_over->get_Active(&active)) || !active ||
      Failed(carry_over->GetCarryOverFields(input_schema.NumberOfFields(), &carried))) {
    return;
  }

  clFieldList reordered;
  for (const FieldIndex index : carried) {
    const clFieldDefinition* field = input_schema.FieldDefPtrAt(index);
    const clFieldDescriptor* selected = field ? selected_fields_.FldPtrAt(field->name) : nullptr;
    if (!selected) continue;
    // `selected` points into `selected_fields_`, so it has to be copied before DeleteFld removes
    // its field. The removal also keeps the field from being added again with the rest.
    reordered.AppendFld(*selected);
    selected_fields_.DeleteFld(field->name);
  }
  for (const clFieldDescriptor& rest : selected_fields_.Fields()) reordered.AppendFld(rest);
  selected_fields_ = std::move(reordered);
}

HRESULT clDocumentDBTask::AddSelectedFieldsToSchema(clSchema& target, clFieldList& fields,
                                                    bool build_maps) {
  clSchema* input_schema = nullptr;
  RETURN_IF_FAILED(GetInputSchema(&input_schema));
  if (!input_schema) return TASK_E_UNAVAILABLE;
  // The list is validated before the loop, so a refused list leaves the target and the maps
  // untouched. A failure inside the loop keeps what was added so far.
  RETURN_IF_FAILED(fields.Validate(*input_schema));

  for (const clFieldDescriptor& field : fields.Fields()) {
    clFieldDefinition definition;
    RETURN_IF_FAILED(input_schema->FieldDefAt(field.field_number, &definition));
    NormalizeFieldDefinition(definition);
    RETURN_IF_FAILED(target.AppendFieldDef(std::move(definition)));
    // The new field is the last one in the target. If the target held 2 fields before, input field
    // 7 gets the map from 7 to 2.
    if (build_maps) field_maps_.push_back({field.field_number, target.NumberOfFields() - 1});
  }
  return S_OK;
}

HRESULT clDocumentDBTask::MakeOutputFieldNamesValid() {
  clSchema* input_schema = nullptr;
  clSchema* output_schema = nullptr;
  RETURN_IF_FAILED(GetInputSchema(&input_schema));
  RETURN_IF_FAILED(GetOutputSchema(&output_schema));
  if (!input_schema || !output_schema) return S_OK;

  for (const clFieldDescriptor& field : selected_fields_.Fields()) {
    clFieldDefinition original;
    RETURN_IF_FAILED(input_schema->FieldDefAt(field.field_number, &original));
    // The output is searched under the valid form of the input name. A selected field that is not
    // there under that name is skipped.
    const FieldIndex index =
        output_schema->IndexFromFieldName(clSchema::MakeFldNameValid(field.field_name));
    if (index == kNoField) continue;
    clFieldDefinition copy = output_schema->Fields()[index];
    // A virtual input field is also marked as protected in its copy.
    copy.is_protected = original.is_virtual || original.is_protected;
    RETURN_IF_FAILED(output_schema->ReplaceFieldDefAt(index, std::move(copy)));
  }
  return S_OK;
}

}  // namespace plover
