#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/services/host.h"
#include "host/services/tasks.h"

namespace plover::host {

// What a successful run has left behind.
struct FinishedRun {
  IDispatch& task;
  std::vector<Warning> warnings;
  std::vector<std::string> scripts;  // one for each pass
  std::vector<std::string> files;    // the paths of the created databases
  bool has_result;
  bool batched;  // the task has then told of neither its files nor its result
};

// The host's side of working with tasks, be it by script or by dialog: it creates them, calls
// them, and notices when a call has been a run.
class TaskSession {
 public:
  // Told of each run as soon as it is over. Its failure is the failure of the call.
  using RunHandler = std::function<HRESULT(const FinishedRun& run)>;

  TaskSession(Host& host, RunHandler on_run,
              ComPtr<ITaskProgress> progress = MakeTerminalProgress());

  Host& host() const { return host_; }

  HRESULT CreateTask(const TaskKind& kind, IComDatabase& database, ComPtr<IDispatch>* task) const;

  // Makes `call`, a call into `object`, which need not be a task. After a failure the error
  // information holds the best text that there is for it.
  HRESULT Call(IDispatch& object, const std::function<HRESULT()>& call);

 private:
  HRESULT FinishRun(const FinishedRun& run);

  Host& host_;
  RunHandler on_run_;
  ClientSite site_;
};

}  // namespace plover::host
