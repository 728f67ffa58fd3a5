#include "host/services/task_session.h"

#include "host/database/databases.h"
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
  // The names that a task reports do not tell where its files are, and a "|" may be part of one.
  CreationLog created;
  const HRESULT status = call();

  // What a failed run has reported is dropped: it is about files that are gone again.
  SiteReport report = site_.TakeReport();
  std::vector<Warning> warnings = host_.TakeWarnings();
  if (Failed(status)) return Fail(status, TakeFailureText(status, &object));

  SetErrorInfo(std::nullopt);
  if (!report.finished && report.batch.empty()) return status;
  RETURN_IF_FAILED(FinishRun({.task = object,
                              .warnings = std::move(warnings),
                              .scripts = std::move(report.scripts),
                              .files = report.finished ? created.paths : std::vector<std::string>(),
                              .has_result = !report.results.empty(),
                              .batched = !report.batch.empty()}));
  return status;
}

HRESULT TaskSession::FinishRun(const FinishedRun& run) {
  if (const auto net_task = As<INetTask>(&run.task); net_task && !run.files.empty()) {
    RETURN_IF_FAILED(net_task->HandOverOutputDatabases());
  }
  return on_run_(run);
}

}  // namespace plover::host
