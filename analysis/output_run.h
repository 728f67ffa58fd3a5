#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis_task.h"
#include "analysis/outputs.h"
#include "framework/task_protocol.h"

namespace plover {

// One run of a task whose settings are valid: a pass for each output database, or a single one
// without. It ends with everything saved, or with nothing left of it.
class clOutputRun {
 public:
  using MakeComputation = std::function<std::unique_ptr<clDocumentDBTask>(const Pass&)>;
  // The text for the user about files that the clean-up could not delete.
  using DescribeLeftovers = std::string (*)(std::span<const std::string> paths);

  clOutputRun(clTaskProtocol& task, const OutputChoice& outputs, DescribeLeftovers describe);

  // A failure is recorded in the task's error record, and the run is undone.
  HRESULT RunPasses(const std::vector<OutputFile>& files, const MakeComputation& make);
  // Tells the client site of a run that succeeded. Nothing here changes the outcome.
  void ReportToClientSite(std::span<const std::string> created_files);

  const std::vector<std::string>& CreatedPaths() const { return created_paths_; }

 private:
  HRESULT RunPass(const OutputFile& file, bool first, const MakeComputation& make);
  HRESULT HandScriptToClientSite(const std::string& script);
  HRESULT SavePass();
  HRESULT SaveInput();
  HRESULT NotifyOfResult(IUnknown& site);
  HRESULT FailAndUndo(HRESULT status);
  std::string DeleteCreatedFiles();
  std::string RemoveStoredResult();

  clTaskProtocol& task_;
  const OutputChoice& outputs_;
  DescribeLeftovers describe_leftovers_;
  BSTR earlier_result_storage_;
  std::vector<std::string> created_paths_;
  bool stored_result_ = false;
};

// A `DescribeLeftovers` that lists the files, each on a line of its own.
std::string ListUndeletedFiles(std::span<const std::string> paths);

}  // namespace plover
