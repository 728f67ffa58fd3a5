/*
 * Runs a task's computation once for each output file, and takes back what was created when a pass
 * fails. `RunPasses` leads each file through `RunPass`, which notes new files in `created_paths_`
 * and a stored result in `stored_result_`. `FailAndUndo` works from these two notes.
 * `ReportToClientSite` also relies on `stored_result_`, so it belongs after the passes.
 */
#include "analysis/output_run.h"

#include "framework/host_files.h"
#include "framework/store_result.h"
#include "framework/strings.h"
#include "hostapi/client_site.h"
#include "hostapi/database_services.h"
#include "hostapi/result_storage.h"
#include "platform/com/error_info.h"
#include "platform/text.h"

namespace plover {

clOutputRun::clOutputRun(clTaskProtocol& task, const OutputChoice& outputs,
                         DescribeLeftovers describe)
    : task_(task), outputs_(outputs), describe_leftovers_(describe) {
  // Remembered before any pass can change it, so that `RemoveStoredResult` can put it back.
  task_.get_ResultStorageName(&earlier_result_storage_);
}

HRESULT clOutputRun::RunPasses(const std::vector<OutputFile>& files, const MakeComputation& make) {
  const std::vector<OutputFile> result_only{{enOUTPUTKIND::OutputNone, ""}};
  bool first = true;
  // Without output files there is still one pass, of kind `OutputNone`, so that a result can be
  // computed. With three files there are three passes, and only the first gathers.
  for (const OutputFile& file : files.empty() ? result_only : files) {
    if (const HRESULT status = RunPass(file, first, make); Failed(status)) {
      return FailAndUndo(status);
    }
    first = false;
  }
  return task_.Errors().RecordError(S_OK);
}

HRESULT clOutputRun::RunPass(const OutputFile& file, bool first, const MakeComputation& make) {
  if (file.kind != enOUTPUTKIND::OutputNone) {
    std::string path = ResolveOutputPath(file.name);
    RETURN_IF_FAILED(task_.CreateOutput(path));
    // Noted only once the output has been created, so that undoing does not delete a file that
    // this run did not make.
    created_paths_.push_back(std::move(path));
  }

  const auto computation = make({.kind = file.kind,
                                 .gathers = first,
                                 .creates_result = first && outputs_.create_result,
                                 .result_name = outputs_.result_name.ToUtf8()});
  const HRESULT status = computation->Run();
  // Comes before the status check, because a computation may store its result and fail afterwards.
  // Later passes make no result, so the flag must keep its earlier value.
  stored_result_ = stored_result_ || computation->HasStoredResult();
  RETURN_IF_FAILED(status);
  RETURN_IF_FAILED(HandScriptToClientSite(computation->GetScriptText()));
  return SavePass();
}

HRESULT clOutputRun::HandScriptToClientSite(const std::string& script) {
  if (!task_.ClientSite()) return S_OK;
  ComPtr<IScriptRecorder> recorder;
  RETURN_IF_FAILED(Query(task_.ClientSite(), &recorder));
  return recorder->RecordScript(script);
}

HRESULT clOutputRun::SavePass() {
  // The settings are a courtesy to whoever opens the output: it is whole without them.
  if (IStorage* storage = task_.OutputStorage()) SaveTaskObject(&task_, *storage);
  RETURN_IF_FAILED(SaveInput());
  // Comes last, since the settings above are written into the output's storage.
  return task_.ReleaseStorage();
}

HRESULT clOutputRun::SaveInput() {
  const auto input = As<IPersistStorage>(task_.InputDatabase());
  if (!input) return S_OK;
  RETURN_IF_FAILED(input->Save());
  return input->SaveCompleted();
}

void clOutputRun::ReportToClientSite(std::span<const std::string> created_files) {
  // In batch mode the task is only put into the batch, and the site hears of no files or result.
  if (task_.IsBatchMode()) {
    task_.AddTaskToBatch();
    return;
  }
  task_.SetMadeResult(stored_result_);
  IUnknown* site = task_.ClientSite();
  if (const auto files = As<IClientFiles>(site)) files->FilesCreated(Join(created_files, "|"));
  if (site && stored_result_) NotifyOfResult(*site);
}

HRESULT clOutputRun::NotifyOfResult(IUnknown& site) {
  ComPtr<IResultNotify> notify;
  RETURN_IF_FAILED(Query(&site, &notify));
  ComPtr<IStorage> results;
  RETURN_IF_FAILED(ResultStorage::Open(*task_.InputDatabase(), &results));
  std::vector<StorageElement> elements;
  RETURN_IF_FAILED(results->EnumElements(&elements));
  // A success code: there is nothing to announce. Otherwise the last element is taken for the new
  // result.
  if (elements.empty()) return S_FALSE;

  ResultBaseBlock latest;
  RETURN_IF_FAILED(ResultStorage::ReadBaseBlock(*results, elements.back().name, &latest));
  return notify->ResultCreated(latest.result_name, latest.result_id);
}

// The cause is recorded first, because a failure of the clean-up would take its place.
HRESULT clOutputRun::FailAndUndo(HRESULT status) {
  task_.Errors().RecordError(status);
  const std::optional<ErrorInfo> cause = GetErrorInfo();

  task_.DiscardOutput();  // the host deletes no database that is open
  // The elements of a braced list are evaluated from left to right, so the files go before the
  // result.
  const std::string notes[] = {DeleteCreatedFiles(), RemoveStoredResult()};

  // The clean-up may have replaced or cleared the error information. The cause has to be back
  // before notes are added to it.
  SetErrorInfo(cause);
  for (const std::string& note : notes) {
    if (!note.empty()) task_.Errors().AddNote(note);
  }
  return status;
}

std::string clOutputRun::DeleteCreatedFiles() {
  std::vector<std::string> leftovers;
  for (const std::string& path : created_paths_) {
    std::string message;
    if (Failed(HostDeleteFile(path, message))) leftovers.push_back(path);
  }
  // Forgotten even if some could not be deleted; those live on in the note.
  created_paths_.clear();
  return leftovers.empty() ? std::string() : describe_leftovers_(leftovers);
}

std::string clOutputRun::RemoveStoredResult() {
  const auto services = As<IDatabaseServices>(task_.InputDatabase());
  if (!stored_result_ || !services) return {};
  task_.put_ResultStorageName(earlier_result_storage_);
  // Cleared so that the text taken below can only come from `RemoveResult`, not from the cause of
  // the undoing. `FailAndUndo` holds a copy of that cause.
  SetErrorInfo(std::nullopt);
  return Failed(services->RemoveResult(outputs_.result_name)) ? TakeErrorText() : std::string();
}

std::string ListUndeletedFiles(std::span<const std::string> paths) {
  // The leading line break puts the first path on a line of its own, like those after it.
  std::string list = "\n";
  for (const std::string& path : paths) list += HostRelativeName(path) + '\n';
  return FormatString(text::kCannotDeleteFile, {list});
}

}  // namespace plover
