#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/db_task.h"
#include "hostapi/data_access.h"
#include "hostapi/database.h"
#include "hostapi/history.h"
#include "hostapi/results.h"

namespace plover {

// A computation over an input database, with at most one output database. It runs once, through
// the fixed sequence of `Run`, whose steps a derived class fills in.
class clDocumentDBTask : public clDBTask {
 public:
  // Either database may be null. `run_companion` is only kept alive. `fields` are the input fields
  // that the output starts with; null for none.
  clDocumentDBTask(IComDatabase* input, IComDatabase* output, IUnknown* run_companion,
                   const clFieldList* fields, IUnknown* task_object, StringId title,
                   bool notify_output_document);

  HRESULT Run() override;

  // The indented script that repeats the run.
  virtual const std::string& GetScriptText() const { return script_text_; }
  // Whether the run has left a result in the input database, even if it failed afterwards.
  bool HasStoredResult() const { return has_stored_result_; }

  // For a host that drives a computation step by step. `Run` uses none of them.
  virtual HRESULT BeginSession() { return E_NOTIMPL; }
  virtual HRESULT SessionStep(uint32_t /*step*/) { return E_NOTIMPL; }
  virtual HRESULT EndSession() { return E_NOTIMPL; }
  virtual HRESULT QueryValue(uint32_t* /*value*/) { return S_OK; }

 protected:
  enum class Side { kInput, kOutput };

  // The steps of `Run`, in their order.
  virtual HRESULT CheckBeforeRun() { return S_OK; }
  virtual HRESULT OpenDataFiles();
  virtual HRESULT Perform() { return S_OK; }
  virtual HRESULT FinishOutput() { return S_OK; }
  virtual void CopyControlAmountField();
  virtual HRESULT RecordHistory() { return S_OK; }

  // E_UNEXPECTED when the computation has no such database.
  HRESULT GetInputDatabase(ComPtr<IComDatabase>* database) const;
  HRESULT GetOutputDatabase(ComPtr<IComDatabase>* database) const;
  // E_FAIL when it has none.
  HRESULT GetInputSchema(clSchema** schema) { return input_.GetSchema(schema); }
  HRESULT GetOutputSchema(clSchema** schema) { return output_.GetSchema(schema); }
  // Null when they cannot be had. The output record has the fields of its first use.
  clDataFile* GetInputDataFile();
  clDataFile* GetOutputDataFile();
  clDataRecord* GetInputRecord();
  virtual clDataRecord* GetOutputRecord();

  // Copying records through the field maps.
  virtual HRESULT AppendRecord(const clDataRecord& source);
  virtual HRESULT AppendInputRecordAt(uint32_t index);
  virtual HRESULT CopyCurrentRecordToOutput();
  virtual HRESULT CopyRecordToOutput(const clDataRecord& source);
  HRESULT WriteOutputRecord();
  void NotifyOutputDocument();
  std::span<const clFieldMap> GetFieldMaps() const { return field_maps_; }
  void ClearFieldMaps() { field_maps_.clear(); }

  // The output schema (output_schema.cpp). An override calls this, then adds its own fields.
  virtual HRESULT BuildOutputSchema(clSchema& target, bool build_maps);
  HRESULT AddSelectedFieldsToSchema(clSchema& target, clFieldList& fields, bool build_maps);
  // Gives each copied field the protection of its original. It renames nothing.
  HRESULT MakeOutputFieldNamesValid();

  // The history (history.cpp): one entry in each database, opened by its first line.
  HRESULT AddHistoryItem(Side side, const BSTR& label, const BSTR& value);
  HRESULT AddHistoryItemById(Side side, StringId label, const BSTR& value);
  HRESULT AddHistoryText(Side side, const BSTR& text);
  HRESULT PostOutputRunMessage(const std::string& text);
  void SetScriptText(std::string_view script);

  // Stores a result, with the task object, in the input database: whole or not at all
  // (store_result.cpp). Saving the database is left to the task object.
  HRESULT StoreResult(IResults& result);

 private:
  // The members go in reverse order, so the record goes before the database that it came from.
  struct Database {
    ComPtr<IComDatabase> object;
    ComPtr<INativeDataAccess> access{};
    clDataFile* file = nullptr;
    clSchema* schema = nullptr;
    std::unique_ptr<clDataRecord> record{};
    ComPtr<IHistoryEntry> history_entry{};

    HRESULT Open();
    HRESULT GetSchema(clSchema** answer);
  };

  HRESULT RunSteps();
  HRESULT CarryOverToOutput();
  void PutCarryOverFieldsFirst(const clSchema& input_schema);
  HRESULT GetHistoryEntry(Side side, IHistoryEntry** entry);

  Database input_;
  Database output_;
  ComPtr<IUnknown> run_companion_;
  clFieldList selected_fields_;
  std::vector<clFieldMap> field_maps_;
  std::string script_text_;
  bool notify_output_document_;
  bool maps_ready_ = false;
  bool has_stored_result_ = false;
};

}  // namespace plover
