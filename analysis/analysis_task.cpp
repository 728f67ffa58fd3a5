/*
 * Carries out one pass of an analysis: it takes the settings, reads and computes, then writes an
 * output database and stores a result as far as `pass_` asks for them. `Perform` fixes the order
 * of these steps, and the derived analysis fills them in through virtual methods. `units_` tells
 * whether the work is done per audit unit. The remaining methods build the history entries and
 * script lines that derived analyses put together, with `StartHistoryItems` before `AddUnitItems`.
 */
#include "analysis/analysis_task.h"

#include <utility>

#include "framework/host_application.h"
#include "framework/script_text.h"
#include "framework/strings.h"
#include "hostapi/status.h"
#include "platform/files.h"

namespace plover {

clAnalysisTask::clAnalysisTask(clTaskProtocol& task, const clAuditUnitChoice& units,
                               const clFieldList* fields, StringId title, Pass pass)
    : clDocumentDBTask(task.InputDatabase(), task.OutputDatabase(), task.OutputStorage(), fields,
                       &task, title, /*notify_output_document=*/true),
      pass_(std::move(pass)),
      units_(units) {}

// Asks for the input record already here, so that a session without input ends before any step of
// `Perform`.
HRESULT clAnalysisTask::BeginSession() {
  RETURN_IF_FAILED(CheckBeforeRun());
  return GetInputRecord() ? S_OK : TASK_E_NOINPUT;
}

HRESULT clAnalysisTask::EndSession() {
  RecordHistory();  // a session ends whatever becomes of its history
  return S_OK;
}

// With two output files and a result wanted, the first pass gathers, writes and makes the result,
// while the second has `gathers` and `creates_result` false and only writes. Settings and
// `PrepareRun` are needed in both. A pass of kind `OutputNone` skips the writing.
HRESULT clAnalysisTask::Perform() {
  clDataRecord* record = GetInputRecord();
  if (!record) return TASK_E_NOINPUT;
  clSchema* input_schema = nullptr;
  RETURN_IF_FAILED(GetInputSchema(&input_schema));

  RETURN_IF_FAILED(TakeSettings());
  RETURN_IF_FAILED(PrepareRun(*input_schema));
  if (pass_.gathers) RETURN_IF_FAILED(GatherAndCompute(*GetInputDataFile(), *record));
  if (pass_.WritesOutput()) RETURN_IF_FAILED(WriteOutput());
  return pass_.creates_result ? MakeResult() : S_OK;
}

HRESULT clAnalysisTask::WriteOutput() {
  clSchema* schema = nullptr;
  RETURN_IF_FAILED(GetOutputSchema(&schema));
  // Must come before the row writer is made: it sets `first_output_field_` and builds the field
  // maps that `BindSource` is given.
  RETURN_IF_FAILED(BuildOutputSchema(*schema, /*build_maps=*/true));

  clDataRecord* record = GetOutputRecord();
  if (!record) return E_OUTOFMEMORY;
  RETURN_IF_FAILED(record->BindSource(*GetInputRecord(), GetFieldMaps()));
  clRowWriter rows(*GetOutputDataFile(), *record, first_output_field_);
  RETURN_IF_FAILED(WriteRecords(rows));

  schema->ProtectFields(true);
  return MakeOutputFieldNamesValid();
}

HRESULT clAnalysisTask::BuildOutputSchema(clSchema& target, bool build_maps) {
  RETURN_IF_FAILED(clDocumentDBTask::BuildOutputSchema(target, build_maps));
  // Counted between the two steps, this is the index of the first field that the analysis adds
  // itself. If the base class leaves 5 fields, with indexes 0 to 4, the analysis's own begin at 5.
  first_output_field_ = target.NumberOfFields();
  return AddOutputFields(target);
}

HRESULT clAnalysisTask::MakeResult() {
  // The derived class fills the result through this writer, so its factory must be open before
  // `CreateResultObject`.
  clItemWriter items;
  RETURN_IF_FAILED(items.Open());
  ComPtr<IResults> result;
  RETURN_IF_FAILED(CreateResultObject(items, &result));

  ComPtr<IComDatabase> input;
  RETURN_IF_FAILED(GetInputDatabase(&input));
  RETURN_IF_FAILED(result->AttachDatabase(input.get()));
  RETURN_IF_FAILED(result->SetResultName2(pass_.result_name));
  return StoreResult(*result);
}

HRESULT clAnalysisTask::GetDatabase(Side side, ComPtr<IComDatabase>* database) const {
  return side == Side::kOutput ? GetOutputDatabase(database) : GetInputDatabase(database);
}

HRESULT clAnalysisTask::GetPathName(Side side, std::string* path) const {
  ComPtr<IComDatabase> database;
  RETURN_IF_FAILED(GetDatabase(side, &database));
  BSTR name;
  RETURN_IF_FAILED(database->get_PathName(&name));
  return CopyOut(path, name.ToUtf8());
}

// Replaces whatever `items` held, so it has to come before the calls that append. The record count
// is that of the input on both sides; only the path depends on `side`.
HRESULT clAnalysisTask::StartHistoryItems(Side side, HistoryItems* items) {
  const clDataFile* input = GetInputDataFile();
  if (!input) return TASK_E_NOINPUT;
  std::string path;
  RETURN_IF_FAILED(GetPathName(side, &path));
  *items = {{text::kFileNameLabel, path},
            {text::kRecordCountLabel, std::to_string(input->GetRecordCount())}};
  return S_OK;
}

void clAnalysisTask::AddUnitItems(HistoryItems& items, StringId field_label,
                                  StringId all_units_label) const {
  // For an analysis of the whole file the history says nothing about units.
  if (!units_.IsAuditingSelField()) return;
  items.push_back({field_label, units_.AuditUnitFieldName().ToUtf8()});
  items.push_back(
      {all_units_label, LoadString(units_.IsAuditingAllUnits() ? text::kYes : text::kNo)});
}

// Stops at the first failure; the entries before it have been added by then.
HRESULT clAnalysisTask::AddHistoryItems(Side side, const HistoryItems& items) {
  for (const HistoryItem& item : items) {
    RETURN_IF_FAILED(AddHistoryItemById(side, item.label, item.value));
  }
  return S_OK;
}

std::string clAnalysisTask::UnitScriptLines() const {
  if (!units_.IsAuditingSelField()) return {};
  std::string lines =
      "task.AuditUnitField = " + ScriptString(units_.AuditUnitFieldName().ToUtf8()) + '\n';
  // The field's line must precede the `AddAuditUnit` lines: setting the field switches all units
  // on, and each added unit switches that off again. For all units the first line is therefore
  // enough. For the chosen units A and B, two more lines follow it.
  if (units_.IsAuditingAllUnits()) return lines;
  for (const std::string& unit : units_.AuditUnits()) {
    lines += "task.AddAuditUnit " + ScriptString(unit) + '\n';
  }
  return lines;
}

// The lines use `db`, so a script must have set it before them. The last line has no line break of
// its own.
std::string clAnalysisTask::ResultScriptLines() const {
  return "resultName = db.UniqueResultName(" + ScriptString(pass_.result_name) +
         ")\n"
         "task.ResultName = resultName\n"
         "task.PerformTask";
}

std::string clAnalysisTask::OutputScriptLines(std::string_view name_source,
                                              std::string_view title) {
  return "dbName = " + std::string(name_source) + ".UniqueFileName(" + ScriptString(title) +
         ")\n"
         "task.OutputDBName = dbName\n"
         "task.PerformTask\n"
         "set db = Client.OpenDatabase(dbName)";
}

HRESULT clAnalysisTask::GetOutputTitle(std::string* title) {
  ComPtr<IApplicationState> state;
  RETURN_IF_FAILED(CoCreateInstance(CLSID_ConfigureOrdo, &state));
  RunMode mode = RunMode::kDesktop;
  RETURN_IF_FAILED(state->get_RunMode(&mode));
  // A state that does not accept the task is no failure: the location is skipped and the title is
  // still found.
  if (Succeeded(state->SetCurrentTask(TaskObject()))) {
    // The location is no part of a title, but a host that cannot name it cannot name the file.
    ComPtr<IHostConfiguration> configuration;
    RETURN_IF_FAILED(Query(state, &configuration));
    BSTR location;
    RETURN_IF_FAILED(configuration->get_LocationName(&location));
  }

  ComPtr<IComDatabase> output;
  RETURN_IF_FAILED(GetOutputDatabase(&output));
  BSTR name;
  // On the desktop the title comes from the path of the database, in other modes from its shared
  // name.
  RETURN_IF_FAILED(mode == RunMode::kDesktop ? output->get_PathName(&name)
                                             : GetSharedName(*output, &name));
  return CopyOut(title, SplitPath(name.ToUtf8()).title);
}

}  // namespace plover
