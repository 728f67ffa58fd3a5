#include <iostream>
#include <optional>

#include "host/cli/commands.h"
#include "host/cli/console.h"
#include "host/cli/run_report.h"
#include "host/services/interrupt.h"
#include "hostapi/task.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/progress_window.h"
#include "platform/ui/window_system.h"

namespace plover::host {
namespace {

class WindowProgress : public ProgressDisplay {
 private:
  // A window that cannot be opened is no reason to stop the run.
  void Show(const std::string& title, int percent) override {
    if (!deferred_) deferred_.emplace();
    if (!window_ && Failed(window_.emplace("Cancel").Open(title))) window_.reset();
    if (window_) window_->SetPercent(percent);
  }

  void Hide() override {
    cancelled_ = CancelPressed();
    window_.reset();
  }

  bool CancelPressed() const override { return cancelled_ || (window_ && window_->IsCancelled()); }

  // The dialog and the run are one call. Ctrl-C ends the dialog at once, but lets a run clean up.
  std::optional<DeferInterrupts> deferred_;
  std::optional<ui::ProgressWindow> window_;
  bool cancelled_ = false;  // in the window of an earlier pass
};

// Each script comes under a comment, and without its indentation.
HRESULT PrintRunAndScripts(const FinishedRun& run) {
  RETURN_IF_FAILED(PrintRun(run));
  for (size_t pass = 0; pass < run.scripts.size(); ++pass) {
    std::cout << "\n' Script " << pass + 1 << " of " << run.scripts.size()
              << ", to be run on its own on the input database"
              << ReplaceAll(run.scripts[pass], "\n\t", "\n") << '\n';
  }
  return S_OK;
}

}  // namespace

HRESULT Setup(const TaskKind& kind, const std::string& database_path) {
  RETURN_IF_FAILED(ui::StartWindows());
  Host host({.project_folder = SplitPath(database_path).folder});
  TaskSession session(host, PrintRunAndScripts, MakeObject<WindowProgress>());
  ComPtr<IComDatabase> database;
  ComPtr<IDispatch> object;
  ComPtr<IInitTask> task;
  RETURN_IF_FAILED(host.OpenDatabase(AbsolutePath(database_path), &database));
  RETURN_IF_FAILED(session.CreateTask(kind, *database, &object));
  RETURN_IF_FAILED(Query(object, &task));

  const HRESULT status =
      session.Call(*object, [&] { return task->DisplaySetupDialog(ui::kNoWindow); });
  if (status == S_FALSE) Tell("the dialog was closed without running the task");
  return status;
}

}  // namespace plover::host
