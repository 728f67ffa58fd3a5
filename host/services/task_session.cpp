#include "host/services/task_session.h"

#include "host/services/error_text.h"
#include "hostapi/net_task.h"
#include "platform/com/error_info.h"

namespace plover::host {

TaskSession::TaskSession(Host& host, RunHandler on_run, ComPtr<ITaskProgress> progress)
    : host_(host), on_run_(std::move(on_run)), site_(std::move(progress)) {}

HRESULT TaskSession::CreateTask(const TaskKind& kind, IComDatabase& database,
                                ComPtr<IDispatch>* task) const {
  return host::CreateTask(kind, database, site_, task);
}

HRESULT TaskSession::Call(IDispatch& object, const std::function<HRESULT()>& call) {
  SetErrorInfo(std::nullopt);
  const HRESULT status = call();

  // What a failed run has reported is dropped: it is about files that are gone again.
  SiteReport report = site_.TakeReport();
  std::vector<Warning> warnings = host_.TakeWarnings();
  if (Failed(status)) return Fail(status, TakeFailureText(status, &object));

  SetErrorInfo(std::nullopt);
  const bool has_run = report.finished || !report.batch.empty();
  if (has_run) RETURN_IF_FAILED(FinishRun(object, std::move(report), std::move(warnings)));
  return status;
}

HRESULT TaskSession::FinishRun(IDispatch& task, SiteReport report, std::vector<Warning> warnings) {
  std::vector<std::string> files;
  for (const std::string& name : report.files) files.push_back(host_.OutputPath(name));
  if (const auto net_task = As<INetTask>(&task); net_task && !files.empty()) {
    RETURN_IF_FAILED(net_task->HandOverOutputDatabases());
  }
  return on_run_({.task = task,
                  .warnings = std::move(warnings),
                  .scripts = std::move(report.scripts),
                  .files = std::move(files),
                  .has_result = !report.results.empty(),
                  .batched = !report.batch.empty()});
}

}  // namespace plover::host
