// The smallest plug-in that the framework can carry, compiled into the test program.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/document_db_task.h"
#include "framework/fields_selector.h"
#include "framework/result_ctrl.h"
#include "framework/task_ctrl.h"

namespace plover::test {

// Serves both as a key in the module's string table and as the title that OpenComputation passes
// on, so the two uses must keep the same number.
inline constexpr StringId kSampleTitle = 102;
inline constexpr std::string_view kSampleViewer = "Sample.Viewer";

struct ISampleResult : IResults {
  static constexpr IID kIid = Guid("{491F9BA8-6E16-453D-A026-BB1CA298A773}");
};

// Carries the sum from the computation into storage. Summation lets WriteRecords fill the total
// through a reference, and Serialize transfers it after the common head.
class SampleResult : public clResultCtrl<ISampleResult> {
 public:
  static constexpr ClassInfo kClass{Guid("{CA1FC84D-4504-47D3-BB3E-BD64FB6719C7}"), "Sample.Result",
                                    "Sample result", 103};

  SampleResult() : clResultCtrl(kClass, kSampleViewer) {}

  double total = 0;
  // Called at the end of Serialize. The default succeeds, and a test replaces it to inject a
  // failure.
  std::function<HRESULT()> on_serialize = [] { return S_OK; };

 private:
  HRESULT Serialize(Archive& archive) override;
};

struct ISampleTask : IFieldsSelector<IInitTask> {
  static constexpr IID kIid = Guid("{2774A454-6CA5-4426-A3FC-C756485EDB5B}");
};

class SampleTask : public clTaskCtrl<ISampleTask, IFieldsSelectorImpl> {
 public:
  static constexpr ClassInfo kClass{Guid("{BDD364B9-AC41-4D25-A9A4-3C1383C3FE1E}"), "Sample.Task",
                                    "Sample task", 102};

  SampleTask() : clTaskCtrl(kClass) {}

  // Copies the selected fields to "Out.VQD" with a running total of AMOUNT, and stores the total.
  HRESULT Run() override;
  // Accepts any setup, so tests reach Run without filling in a complete one.
  HRESULT Validate() override { return S_OK; }
  // Passes on whatever names the test has put into outputs, which need not be the file that Run
  // creates.
  HRESULT HandOverOutputDatabases() override { return HandOver(outputs); }
  using clTaskCtrl::MarkDirty;

  ISetupTask& Setup() { return *this; }

  std::vector<std::string> outputs;
  // Stands in for the user: ShowSetupDialog returns it without opening a window. S_OK lets the
  // task go on, S_FALSE ends the setup there.
  HRESULT dialog_answer = S_OK;
  std::function<HRESULT()> on_serialize = [] { return S_OK; };

 private:
  HRESULT Serialize(Archive& archive) override;
  HRESULT ShowSetupDialog(ui::WindowHandle) override { return dialog_answer; }
};

// A computation on what a task holds, with its helpers laid open.
class OpenComputation : public clDocumentDBTask {
 public:
  // Reads the databases and the storage from the task at construction, so the task must have
  // created its output by then. The selected fields are passed by address and the setup comes from
  // the task itself, so the task must outlive the computation.
  explicit OpenComputation(SampleTask& task)
      : clDocumentDBTask(task.InputDatabase(), task.OutputDatabase(), task.OutputStorage(),
                         &task.SelectedFields(), &task.Setup(), kSampleTitle,
                         /*notify_output_document=*/true) {}

  using clDocumentDBTask::AddHistoryItem;
  using clDocumentDBTask::AddHistoryText;
  using clDocumentDBTask::AppendInputRecordAt;
  using clDocumentDBTask::BuildOutputSchema;
  using clDocumentDBTask::GetFieldMaps;
  using clDocumentDBTask::GetInputRecord;
  using clDocumentDBTask::GetInputSchema;
  using clDocumentDBTask::GetOutputDatabase;
  using clDocumentDBTask::GetOutputRecord;
  using clDocumentDBTask::GetOutputSchema;
  using clDocumentDBTask::MakeOutputFieldNamesValid;
  using clDocumentDBTask::PostOutputRunMessage;
  using clDocumentDBTask::Side;
  using clDocumentDBTask::StoreResult;
  using clDocumentDBTask::WriteOutputRecord;
};

}  // namespace plover::test
