/*
 * Copies the records of one database that satisfy an equation into a new database. A task needs
 * its input and SetExtraction before Execute, which creates the output, lets Fill copy the schema,
 * records and history, and either hands the output over or deletes it. TaskPusher runs such a task
 * over the whole input within the call and returns the path of the result.
 */
#include "host/services/extraction.h"

#include <algorithm>
#include <limits>

#include "host/database/databases.h"
#include "host/services/error_text.h"
#include "host/services/progress.h"
#include "hostapi/data_access.h"
#include "hostapi/history.h"
#include "hostapi/status.h"
#include "hostapi/task.h"
#include "platform/com/error_info.h"
#include "platform/ui/prompts.h"

namespace plover::host {
namespace {

constexpr std::string_view kDefaultTitle = "Extraction";
constexpr uint32_t kRecordsPerStep = 8192;

// The fields and records of a database.
struct Table {
  // Holds the database's access object for as long as the two plain pointers got from it are in
  // use.
  ComPtr<INativeDataAccess> access;
  clSchema* schema = nullptr;
  clDataFile* file = nullptr;

  HRESULT Open(IComDatabase& database) {
    RETURN_IF_FAILED(Query(&database, &access));
    RETURN_IF_FAILED(access->GetSchema(&schema));
    return access->GetDataFile(&file);
  }
};

// Input and output share one schema, so each field maps to the field with the same index.
std::vector<clFieldMap> MapEveryField(const clSchema& schema) {
  std::vector<clFieldMap> maps;
  for (FieldIndex i = 0; i < schema.NumberOfFields(); ++i) maps.push_back({i, i});
  return maps;
}

class ExtractionTask : public Implements<IExtractionTask, ITaskInput> {
 public:
  HRESULT GetDatabase(ComPtr<IUnknown>* database) override {
    return input_ ? CopyOut(database, input_) : TASK_E_NOINPUT;
  }
  HRESULT SetDatabase(IUnknown* database) override { return Query(database, &input_); }
  HRESULT put_DatabaseName(const BSTR& name) override { return CopyIn(input_name_, name); }
  HRESULT get_DatabaseName(BSTR* name) override { return CopyOut(name, input_name_); }

  HRESULT SetExtraction(const BSTR& path, const BSTR& title, const BSTR& equation) override {
    path_ = path.ToUtf8();
    title_ = title.IsEmpty() ? BSTR(kDefaultTitle) : title;
    equation_ = equation;
    return S_OK;
  }

  HRESULT SetClientSite(IUnknown* site) override {
    // If no progress comes from the site, Execute makes a terminal progress instead.
    return CopyIn(progress_, As<ITaskProgress>(site));
  }

  // `first` and `last` count from 1 and both belong to the range: 1 and 10 become begin 0 and end
  // 10, which are the indexes 0 to 9. The checks come before CreateDatabase, so a call that they
  // refuse leaves no file behind.
  HRESULT Execute(uint32_t first, uint32_t last, ComPtr<IUnknown>* database) override {
    if (!database) return E_POINTER;
    if (first == 0) return E_INVALIDARG;
    if (!input_) return TASK_E_NOINPUT;
    if (path_.empty()) return TASK_E_NOOUTPUT;
    if (!progress_) progress_ = MakeTerminalProgress();

    ComPtr<IStorage> storage;
    ComPtr<IComDatabase> output;
    RETURN_IF_FAILED(CreateDatabase(path_, &storage, &output));
    const HRESULT status = Fill(*output, *storage, first - 1, last);
    progress_->Finish(status == TASK_E_CANCELLED);
    if (Succeeded(status)) return CopyOut(database, output);

    // Both references must go before DiscardOutput, since a database that is still held cannot be
    // deleted. The tables in Fill have released theirs by now.
    storage = nullptr;
    output = nullptr;
    return DiscardOutput(status);
  }

 private:
  HRESULT Fill(IComDatabase& output, IStorage& storage, uint32_t begin, uint32_t end) {
    Table source;
    Table target;
    RETURN_IF_FAILED(source.Open(*input_));
    RETURN_IF_FAILED(target.Open(output));
    *target.schema = *source.schema;
    RETURN_IF_FAILED(progress_->Start(title_));
    // An end past the last record is cut to the record count. If begin is not below the end, the
    // loop does not run and the output has no records.
    RETURN_IF_FAILED(
        CopyRecords(source, target, begin, std::min(end, source.file->GetRecordCount())));
    RETURN_IF_FAILED(RecordHistory(output));
    // Committed last, so a failure or a cancellation in the steps above returns before the commit.
    return storage.Commit();
  }

  HRESULT CopyRecords(const Table& source, const Table& target, uint32_t begin, uint32_t end) {
    std::unique_ptr<clDataRecord> read;
    std::unique_ptr<clDataRecord> written;
    RETURN_IF_FAILED(source.file->CreateRecord(&read));
    RETURN_IF_FAILED(target.file->CreateRecord(&written));
    // Bound once to the `read` record, which the loop refills; CopyFromSource then needs no map
    // for each record.
    RETURN_IF_FAILED(written->BindSource(*read, MapEveryField(*source.schema)));

    clEquation equation(equation_.ToUtf8());
    for (uint32_t index = begin; index < end; ++index) {
      // True for the first record too, so progress starts at 0 percent and cancelling is possible
      // before any record is read.
      if ((index - begin) % kRecordsPerStep == 0)
        RETURN_IF_FAILED(Step(index - begin, end - begin));
      bool admitted = false;
      RETURN_IF_FAILED(source.file->ReadRecord(index, *read));
      RETURN_IF_FAILED(equation.Evaluate(*source.schema, *read, &admitted));
      if (!admitted) continue;
      RETURN_IF_FAILED(written->CopyFromSource(*read));
      RETURN_IF_FAILED(target.file->AppendRecord(*written));
      RETURN_IF_FAILED(target.access->NotifyRecordWritten(*written));
    }
    return S_OK;
  }

  HRESULT Step(uint64_t done, uint64_t total) {
    ui::PumpMessage();
    // Record 8192 of 20000 gives 40. The 64-bit product cannot overflow for 32-bit counts, and
    // total is above 0 because this runs only inside the loop.
    const HRESULT status = progress_->Step(static_cast<int16_t>(done * 100 / total));
    // The progress has its own status for cancelling; Execute tests for the task's status.
    return status == PROGRESS_E_CANCELLED ? TASK_E_CANCELLED : status;
  }

  HRESULT RecordHistory(IComDatabase& output) const {
    ComPtr<IHistoryEntry> entry;
    RETURN_IF_FAILED(OpenHistoryEntry(&entry, output, title_));
    BSTR input_path;
    RETURN_IF_FAILED(input_->get_PathName(&input_path));
    RETURN_IF_FAILED(entry->AddItem("Extracted from", input_path));
    return equation_.IsEmpty() ? S_OK : entry->AddItem("Equation", equation_);
  }

  // A file that stays behind is added to the cause of the failure.
  HRESULT DiscardOutput(HRESULT failure) const {
    // Taken before the deletion, which can fail and record an error of its own.
    std::string text = TakeFailureText(failure);
    if (const HRESULT status = DeleteDatabase(path_); Failed(status)) {
      text += "; " + TakeFailureText(status);
    }
    return Fail(failure, text);
  }

  ComPtr<IComDatabase> input_;
  BSTR input_name_;
  std::string path_;
  BSTR title_;
  BSTR equation_;
  ComPtr<ITaskProgress> progress_;
};

class TaskPusher : public Implements<ITaskPusher> {
 public:
  HRESULT PushTask(IUnknown* task, BSTR* output_path) override {
    if (!output_path) return E_POINTER;
    ComPtr<IExtractionTask> extraction;
    ComPtr<IUnknown> made;
    ComPtr<IComDatabase> output;
    RETURN_IF_FAILED(Query(task, &extraction));
    // The largest number stands for the last record, as Fill cuts it to the record count.
    RETURN_IF_FAILED(extraction->Execute(1, std::numeric_limits<uint32_t>::max(), &made));
    RETURN_IF_FAILED(Query(made, &output));
    return output->get_PathName(output_path);
  }
};

}  // namespace

ComPtr<IClassFactory> ExtractionTaskFactory() { return ClassFactoryOf<ExtractionTask>(); }

ComPtr<ITaskPusher> MakeTaskPusher() { return MakeObject<TaskPusher>(); }

}  // namespace plover::host
