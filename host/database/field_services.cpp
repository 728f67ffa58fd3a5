/*
 * Answers questions about a database's fields and copies their tags to an output database. The
 * methods that clients call run CheckOpen before they touch schema(), which dereferences
 * database_; GetFieldStatistics does so through FindNumericField. Statistics come from a full pass
 * over the records at the time of the request.
 */
#include "host/database/field_services.h"

#include <algorithm>

#include "host/database/storage.h"
#include "platform/com/error_info.h"
#include "platform/text.h"

namespace plover::host {
namespace {

class FieldStatistics : public Implements<IFieldStatistics> {
 public:
  // One Record is reused for the whole pass, and records without a number in this field are
  // skipped: 3, nothing, 7 gives 3 and 7.
  HRESULT Gather(RecordTable& records, FieldIndex field) {
    Record record(records.schema());
    for (uint32_t index = 0; index < records.GetRecordCount(); ++index) {
      RETURN_IF_FAILED(records.ReadRecord(index, record));
      const std::optional<double> value = record.Number(field);
      if (!value) continue;
      // The first number found stands in for the missing minimum and maximum, so a field holding
      // only 5 and 8 does not get a minimum of 0.
      minimum_ = std::min(minimum_.value_or(*value), *value);
      maximum_ = std::max(maximum_.value_or(*value), *value);
    }
    return S_OK;
  }

  HRESULT get_Statistic1(double* minimum) override {
    // 0 also stands for a field in which no record has a number.
    return CopyOut(minimum, minimum_.value_or(0));
  }
  HRESULT get_Statistic2(double* maximum) override {
    return CopyOut(maximum, maximum_.value_or(0));
  }

 private:
  std::optional<double> minimum_;
  std::optional<double> maximum_;
};

bool HasTag(const clFieldDefinition& field) { return !field.tag.empty(); }

}  // namespace

HRESULT FieldServices::HasField(const BSTR& field, bool* present) {
  RETURN_IF_FAILED(CheckOpen());
  return CopyOut(present, schema().IndexFromFieldName(field.ToUtf8()) != kNoField);
}

HRESULT FieldServices::GetFieldStatistics(const BSTR& field, ComPtr<IFieldStatistics>* statistics) {
  FieldIndex index = kNoField;
  RETURN_IF_FAILED(FindNumericField(field, &index));
  const auto gathered = MakeObject<FieldStatistics>();
  RETURN_IF_FAILED(gathered->Gather(database_->records(), index));
  return CopyOut(statistics, gathered);
}

// A copy is known by the name and type of its original.
HRESULT FieldServices::CarryOverTo(IComDatabase* output) {
  RETURN_IF_FAILED(CheckOpen());
  DatabaseHandle target;
  RETURN_IF_FAILED(DatabaseOf(output, &target));
  clSchema& copies = target->records().schema();
  for (FieldIndex index = 0; index < copies.NumberOfFields(); ++index) {
    // A working copy, because the definition is changed only through ReplaceFieldDefAt.
    clFieldDefinition copy = copies.Fields()[index];
    const clFieldDefinition* original = schema().FieldDefPtrAt(copy.name);
    // Skipping an untagged original leaves whatever tag the output field already has.
    if (!original || !HasTag(*original) || original->OrdoType() != copy.OrdoType()) continue;
    copy.tag = original->tag;
    RETURN_IF_FAILED(copies.ReplaceFieldDefAt(index, std::move(copy)));
  }
  return S_OK;
}

HRESULT FieldServices::GetCarryOverFields(uint32_t field_count, std::vector<FieldIndex>* fields) {
  RETURN_IF_FAILED(CheckOpen());
  std::vector<FieldIndex> tagged;
  // With a count of 3 and five fields, only indexes 0 to 2 are looked at; a count beyond the
  // schema stops at its last field.
  for (FieldIndex index = 0; index < std::min(field_count, schema().NumberOfFields()); ++index) {
    if (HasTag(schema().Fields()[index])) tagged.push_back(index);
  }
  return CopyOut(fields, std::move(tagged));
}

HRESULT FieldServices::get_Active(bool* active) {
  RETURN_IF_FAILED(CheckOpen());
  return CopyOut(active, std::ranges::any_of(schema().Fields(), HasTag));
}

HRESULT FieldServices::FindNumericField(const BSTR& name, FieldIndex* field) const {
  RETURN_IF_FAILED(CheckOpen());
  // The index is written before the type is checked, so after a type mismatch it names a field
  // that is not numeric. Callers must go by the status.
  RETURN_IF_FAILED(schema().FindField(name.ToUtf8(), field));
  const clFieldDefinition& definition = schema().Fields()[*field];
  if (definition.IsNumeric()) return S_OK;
  return Fail(DISP_E_TYPEMISMATCH, "the field " + Quote(definition.name) + " is not numeric");
}

}  // namespace plover::host
