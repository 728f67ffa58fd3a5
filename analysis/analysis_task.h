#pragma once

#include <string>
#include <vector>

#include "analysis/audit_unit_choice.h"
#include "analysis/collections.h"
#include "analysis/outputs.h"
#include "analysis/row_writer.h"
#include "framework/document_db_task.h"
#include "framework/task_protocol.h"

namespace plover {

// What one computation of a run is to do.
struct Pass {
  enOUTPUTKIND kind;
  bool gathers;  // reads the records and computes; a later pass only writes
  bool creates_result;
  std::string result_name;

  bool WritesOutput() const { return kind != enOUTPUTKIND::OutputNone; }
};

// The name of an output field, or what is added to the analysed field's name, and its description.
struct FieldTexts {
  StringId name;
  StringId description;
};

struct HistoryItem {
  StringId label;
  std::string value;
};
using HistoryItems = std::vector<HistoryItem>;

// Reads one record after the other and calls `visit(index)`, with progress, up to the first
// failure.
template <class Visit>
HRESULT ForEachRecord(clDataFile& file, clDataRecord& record, clDBTask& progress, Visit visit) {
  const uint32_t record_count = file.GetRecordCount();
  progress.StartProgress(record_count);
  for (uint32_t index = 0; index < record_count; ++index) {
    RETURN_IF_FAILED(file.ReadRecord(index, record));
    RETURN_IF_FAILED(visit(index));
    RETURN_IF_FAILED(progress.StepProgress(index));
  }
  return S_OK;
}

// The computation of one pass of an analysis.
class clAnalysisTask : public clDocumentDBTask {
 public:
  HRESULT BeginSession() override;
  HRESULT EndSession() override;
  HRESULT QueryValue(uint32_t* value) override { return CopyOut(value, 0U); }
  // The analyses take the records as they come, so the key is empty.
  virtual HRESULT GetSortKey(const clCompoundKey** key) { return CopyOut(key, &sort_key_); }

 protected:
  clAnalysisTask(clTaskProtocol& task, const clAuditUnitChoice& units, const clFieldList* fields,
                 StringId title, Pass pass);

  // The steps of `Perform`, in their order. The last four run as far as the pass asks for them.
  virtual HRESULT TakeSettings() = 0;
  virtual HRESULT PrepareRun(const clSchema& input_schema) = 0;
  virtual HRESULT GatherAndCompute(clDataFile& input, clDataRecord& record) = 0;
  virtual HRESULT AddOutputFields(clSchema& schema) = 0;
  virtual HRESULT WriteRecords(clRowWriter& rows) = 0;
  virtual HRESULT CreateResultObject(const clItemWriter& items, ComPtr<IResults>* result) = 0;

  HRESULT BuildOutputSchema(clSchema& target, bool build_maps) override;

  // The pieces that the history entries and scripts of the analyses share.
  HRESULT GetPathName(Side side, std::string* path) const;
  HRESULT StartHistoryItems(Side side, HistoryItems* items);
  void AddUnitItems(HistoryItems& items, StringId field_label, StringId all_units_label) const;
  HRESULT AddHistoryItems(Side side, const HistoryItems& items);
  std::string UnitScriptLines() const;
  std::string ResultScriptLines() const;
  // `name_source` is the script object that is asked for a free name like `title`.
  static std::string OutputScriptLines(std::string_view name_source, std::string_view title);
  // The title of the output database, taken from the name under which the user knows it.
  HRESULT GetOutputTitle(std::string* title);

  const Pass pass_;
  // The computation's own copy.
  clAuditUnitChoice units_;

 private:
  HRESULT Perform() override;
  HRESULT WriteOutput();
  HRESULT MakeResult();
  HRESULT GetDatabase(Side side, ComPtr<IComDatabase>* database) const;

  clCompoundKey sort_key_;
  FieldIndex first_output_field_ = 0;
};

}  // namespace plover
