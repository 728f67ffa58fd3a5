#include "analysis/record_extraction.h"

#include "analysis/input_data.h"
#include "framework/host_application.h"
#include "framework/host_files.h"
#include "hostapi/client_site.h"
#include "hostapi/database_services.h"
#include "hostapi/extraction.h"
#include "hostapi/status.h"
#include "hostapi/task.h"
#include "platform/com/class_table.h"
#include "platform/files.h"
#include "platform/text.h"

namespace plover {
namespace {

HRESULT CompletePath(std::string& path) {
  ComPtr<IHostConfiguration> configuration;
  RETURN_IF_FAILED(CoCreateInstance(CLSID_ConfigureOrdo, &configuration));
  const PathParts parts = SplitPath(path);
  if (parts.folder.empty()) {
    BSTR folder;
    RETURN_IF_FAILED(configuration->get_WorkingFolder(&folder));
    path = folder.ToUtf8() + path;
  }
  const std::string extension = GetDatabaseFileExtension();
  if (!EqualsIgnoringCase(parts.extension, extension)) path += extension;
  return S_OK;
}

HRESULT CreateTask(const RecordExtraction& source, ComPtr<IExtractionTask>* task) {
  ComPtr<ITaskInput> input;
  RETURN_IF_FAILED(CoCreateInstance(CLSID_ExtractionTask, &input));
  RETURN_IF_FAILED(input->SetDatabase(source.database));
  RETURN_IF_FAILED(input->put_DatabaseName(source.database_name));
  return Query(input, task);
}

HRESULT Enqueue(const RecordExtraction& source, IExtractionTask& task) {
  ComPtr<IDatabaseServices> services;
  RETURN_IF_FAILED(Query(source.database, &services));
  ComPtr<IUnknown> queue;
  RETURN_IF_FAILED(services->get_TaskPusher(&queue));
  const auto pusher = As<ITaskPusher>(queue);
  if (!pusher) return TASK_E_UNAVAILABLE;
  RETURN_IF_FAILED(task.SetClientSite(source.client_site));
  BSTR output_path;
  return pusher->PushTask(&task, &output_path);
}

HRESULT Extract(const RecordExtraction& source, const BSTR& equation, std::string path,
                bool is_temp) {
  RETURN_IF_FAILED(CompletePath(path));
  clInputData input;
  if (Failed(input.Open(source.database))) return TASK_E_NOINPUT;
  ComPtr<IExtractionTask> task;
  RETURN_IF_FAILED(CreateTask(source, &task));
  RETURN_IF_FAILED(task->SetExtraction(path, "", equation));
  if (HostRunMode() == RunMode::kClient) return Enqueue(source, *task);

  ComPtr<IUnknown> extracted;
  RETURN_IF_FAILED(task->Execute(1, input.file->GetRecordCount(), &extracted));
  const auto files = As<IClientFiles>(source.client_site);
  if (files && !is_temp) files->FilesCreated(path);
  return S_OK;
}

}  // namespace

HRESULT RecordExtraction::Run(const BSTR& equation, const BSTR& file_name, bool is_temp) const {
  if (file_name.IsEmpty()) return TASK_E_NOOUTPUT;
  const HRESULT status = Extract(*this, equation, file_name.ToUtf8(), is_temp);
  return status == TASK_E_CANCELLED ? S_FALSE : status;
}

}  // namespace plover
