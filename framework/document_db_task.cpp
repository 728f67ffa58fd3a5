#include "framework/document_db_task.h"

#include "framework/host_application.h"
#include "framework/strings.h"
#include "hostapi/database_services.h"
#include "hostapi/status.h"
#include "platform/ui/prompts.h"

namespace plover {
namespace {

void ReportFailedCarryOver() {
  if (HostRunMode() != RunMode::kServer) ui::ShowMessage(LoadString(text::kCarryOverFailed));
}

HRESULT HandOut(const ComPtr<IComDatabase>& held, ComPtr<IComDatabase>* database) {
  if (!database) return E_POINTER;
  return held ? CopyOut(database, held) : E_UNEXPECTED;
}

}  // namespace

clDocumentDBTask::clDocumentDBTask(IComDatabase* input, IComDatabase* output,
                                   IUnknown* run_companion, const clFieldList* fields,
                                   IUnknown* task_object, StringId title,
                                   bool notify_output_document)
    : clDBTask(task_object),
      input_{input},
      output_{output},
      run_companion_(run_companion),
      selected_fields_(fields ? *fields : clFieldList()),
      notify_output_document_(notify_output_document) {
  SetTitle(title);
}

HRESULT clDocumentDBTask::Run() {
  const HRESULT status = RunSteps();
  EndProgress(status == TASK_E_CANCELLED);
  return status;
}

HRESULT clDocumentDBTask::RunSteps() {
  RETURN_IF_FAILED(CheckBeforeRun());
  OpenDataFiles();  // a file that is missing fails the step that needs it
  const HRESULT performed = Perform();
  RETURN_IF_FAILED(performed);
  if (output_.file) {
    FinishOutput();
    CopyControlAmountField();
  }
  const HRESULT recorded = RecordHistory();
  RETURN_IF_FAILED(recorded);
  RETURN_IF_FAILED(CarryOverToOutput());
  return performed == TASK_S_REMARK1 || performed == TASK_S_REMARK2 ? performed : recorded;
}

HRESULT clDocumentDBTask::CarryOverToOutput() {
  if (!output_.object || !input_.object || As<ICarryOverExempt>(input_.object)) return S_OK;
  ComPtr<IOutputCarryOver> carry_over;
  if (const HRESULT status = Query(input_.object, &carry_over); Failed(status)) {
    ReportFailedCarryOver();
    return status;
  }
  bool active = false;
  if (Failed(carry_over->get_Active(&active)) || !active) return S_OK;
  // The figures are whole without the carried properties, so the run stands.
  if (Failed(carry_over->CarryOverTo(output_.object.get()))) ReportFailedCarryOver();
  return S_OK;
}

void clDocumentDBTask::CopyControlAmountField() {
  const auto fields = As<IFieldPresence>(output_.object);
  BSTR name;
  bool present = false;
  if (fields && input_.object && Succeeded(input_.object->get_ControlAmountField(&name)) &&
      Succeeded(fields->HasField(name, &present)) && present) {
    output_.object->put_ControlAmountField(name);
  }
}

HRESULT clDocumentDBTask::Database::Open() {
  if (!object || file) return S_OK;
  RETURN_IF_FAILED(Query(object, &access));
  if (Failed(access->GetDataFile(&file))) file = nullptr;
  return access->GetSchema(&schema);
}

HRESULT clDocumentDBTask::Database::GetSchema(clSchema** answer) {
  if (!object) return E_FAIL;
  if (!access) RETURN_IF_FAILED(Query(object, &access));
  if (!schema) RETURN_IF_FAILED(access->GetSchema(&schema));
  return CopyOut(answer, schema);
}

HRESULT clDocumentDBTask::OpenDataFiles() {
  input_.Open();  // its failure shows as a missing data file
  return output_.Open();
}

HRESULT clDocumentDBTask::GetInputDatabase(ComPtr<IComDatabase>* database) const {
  return HandOut(input_.object, database);
}

HRESULT clDocumentDBTask::GetOutputDatabase(ComPtr<IComDatabase>* database) const {
  return HandOut(output_.object, database);
}

clDataFile* clDocumentDBTask::GetInputDataFile() {
  if (!input_.file) OpenDataFiles();
  return input_.file;
}

clDataFile* clDocumentDBTask::GetOutputDataFile() {
  if (!output_.file) OpenDataFiles();
  return output_.file;
}

clDataRecord* clDocumentDBTask::GetInputRecord() {
  if (input_.record) return input_.record.get();
  if (!GetInputDataFile() || Failed(input_.file->CreateRecord(&input_.record))) return nullptr;
  return input_.record.get();
}

clDataRecord* clDocumentDBTask::GetOutputRecord() {
  if (output_.record) return output_.record.get();
  if (!GetOutputDataFile() || Failed(output_.file->CreateRecord(&output_.record))) return nullptr;
  BSTR name;
  if (input_.object && Succeeded(input_.object->get_ControlAmountField(&name))) {
    output_.object->put__PreSetControlAmountFieldForFieldStats(name);
  }
  return output_.record.get();
}

HRESULT clDocumentDBTask::AppendRecord(const clDataRecord& source) {
  RETURN_IF_FAILED(CopyRecordToOutput(source));
  return WriteOutputRecord();
}

HRESULT clDocumentDBTask::AppendInputRecordAt(uint32_t index) {
  if (!input_.record || !output_.record) return E_UNEXPECTED;
  RETURN_IF_FAILED(input_.file->ReadRecord(index, *input_.record));
  RETURN_IF_FAILED(CopyCurrentRecordToOutput());
  return WriteOutputRecord();
}

HRESULT clDocumentDBTask::CopyCurrentRecordToOutput() {
  const clDataRecord* source = GetInputRecord();
  return source ? CopyRecordToOutput(*source) : TASK_E_NOINPUT;
}

HRESULT clDocumentDBTask::CopyRecordToOutput(const clDataRecord& source) {
  clDataRecord* target = GetOutputRecord();
  if (!target) return TASK_E_NOOUTPUT;
  if (!maps_ready_) RETURN_IF_FAILED(target->BindSource(source, field_maps_));
  maps_ready_ = true;
  return target->CopyFromSource(source);
}

HRESULT clDocumentDBTask::WriteOutputRecord() {
  const clDataRecord* record = GetOutputRecord();
  if (!record) return TASK_E_NOOUTPUT;
  RETURN_IF_FAILED(output_.file->AppendRecord(*record));
  NotifyOutputDocument();
  return S_OK;
}

void clDocumentDBTask::NotifyOutputDocument() {
  if (!notify_output_document_ || !output_.record) return;
  notify_output_document_ = Succeeded(output_.access->NotifyRecordWritten(*output_.record));
}

}  // namespace plover
