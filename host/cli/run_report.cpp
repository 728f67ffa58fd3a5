/*
 * Reports a finished run: warnings and remarks on standard error, created files and then the
 * result on standard output.
 */
#include "host/cli/run_report.h"

#include <iostream>

#include "host/cli/console.h"
#include "host/services/error_text.h"
#include "host/viewer/viewer.h"
#include "platform/text.h"

namespace plover::host {
namespace {

HRESULT PrintResultOf(IDispatch& task) {
  ComPtr<IResultViewer> viewer;
  RETURN_IF_FAILED(GetByName(task, "GetResultActiveX", &viewer));
  // A task may succeed and yet give no viewer; then there is nothing to print, which is no
  // failure.
  return viewer ? viewer->Print(std::cout) : S_OK;
}

}  // namespace

HRESULT PrintRun(const FinishedRun& run) {
  for (const Warning& warning : run.warnings) Tell("warning: " + Printable(warning.text));
  if (run.batched) Tell("the task has run in batch mode, where it reports no files and no result");
  for (const std::string& path : run.files) {
    std::cout << "Created " << Printable(path, kLineBreakAndTab) << '\n';
  }
  if (!run.files.empty() && run.has_result) std::cout << '\n';
  // Flushed before the result is fetched, so that a failed write of the file list is not reported
  // as a result that cannot be shown.
  RETURN_IF_FAILED(FlushOutput());
  if (!run.has_result) return S_OK;

  const HRESULT status = PrintResultOf(run.task);
  if (Failed(status)) return FailIn("the result is stored but cannot be shown", status);
  return FlushOutput();
}

}  // namespace plover::host
