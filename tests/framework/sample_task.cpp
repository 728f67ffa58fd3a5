/*
 * Builds the module's resources and runs a task that copies records while summing AMOUNT.
 * SampleTask::Run creates the output before it constructs Summation, which takes input and output
 * from the task. Summation writes the records first and stores the result last, so the result
 * carries the finished total. Run then saves the input and releases the storage.
 */
#include "tests/framework/sample_task.h"

#include "framework/registration.h"
#include "hostapi/status.h"

namespace plover {

const Resources& ModuleResources() {
  using test::SampleResult;
  using test::SampleTask;
  // The two status texts are keyed by the low word of the status alone, so a new entry must not
  // reuse a number that is already in the table.
  static constexpr StringEntry kStrings[] = {{LowWord(E_DISKFULL), "_REFERENZ"},
                                             {LowWord(TASK_E_CANCELLED), "no word of a cancel"},
                                             {test::kSampleTitle, "Summe"},
                                             {text::kToolbarTip, "Statistische Analyse\nSumme"}};
  static constexpr ServerInfo kServer{"Sample", Guid("{86BDBB74-09FA-4B42-BF86-3AA1AAE0575B}"),
                                      Guid("{11896A74-22F8-46E1-86ED-3CF8B813C73B}")};
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers.
  static const Resources resources{
      .strings = {FrameworkStrings(), kStrings},
      .registry_scripts = {{kServerScript, ServerScript(kServer)},
                           {SampleTask::kClass.registry_script,
                            TaskClassScript(kServer, SampleTask::kClass, {.toolbar_order = 7})},
                           {SampleResult::kClass.registry_script,
                            ClassScript(kServer, SampleResult::kClass)}},
      .version = FileVersion{0x10002, 0x30004}};
  return resources;
}

namespace test {
namespace {

class Summation : public OpenComputation {
 public:
  using OpenComputation::OpenComputation;

 private:
  // TOTAL is appended after the fields that BuildOutputSchema sets up, so its index is the field
  // count less one: with three fields in the schema it is 2.
  HRESULT Perform() override {
    clSchema* schema = nullptr;
    RETURN_IF_FAILED(GetOutputSchema(&schema));
    RETURN_IF_FAILED(BuildOutputSchema(*schema, /*build_maps=*/true));
    RETURN_IF_FAILED(schema->AddNumericFieldToNewSchema("TOTAL", 0, ""));
    const auto result = MakeObject<SampleResult>();
    RETURN_IF_FAILED(WriteRecords(schema->NumberOfFields() - 1, result->total));

    ComPtr<IComDatabase> input;
    RETURN_IF_FAILED(GetInputDatabase(&input));
    RETURN_IF_FAILED(result->AttachDatabase(input.get()));
    RETURN_IF_FAILED(result->SetResultName2("Sum"));
    return StoreResult(*result);
  }

  // The total is a reference into the result object, so the sum is in place when Perform stores
  // it. Amounts of 2, 3 and 5 write 2, 5 and 10. With no records the loop is skipped and the total
  // stays 0.
  HRESULT WriteRecords(FieldIndex total_field, double& total) {
    clDataFile& input = *GetInputDataFile();
    StartProgress(input.GetRecordCount());
    for (uint32_t index = 0; index < input.GetRecordCount(); ++index) {
      double amount = 0;
      RETURN_IF_FAILED(input.ReadRecord(index, *GetInputRecord()));
      RETURN_IF_FAILED(GetInputRecord()->GetNumberByName("AMOUNT", &amount));
      RETURN_IF_FAILED(CopyCurrentRecordToOutput());
      RETURN_IF_FAILED(GetOutputRecord()->SetNumber(total_field, total += amount));
      RETURN_IF_FAILED(WriteOutputRecord());
      // Counts finished records, hence index + 1. A failing status from here ends the copy.
      RETURN_IF_FAILED(StepProgress(index + 1));
    }
    return S_OK;
  }

  HRESULT RecordHistory() override {
    SetScriptText("first\nsecond");
    RETURN_IF_FAILED(AddHistoryItemById(Side::kInput, text::kResultNameLabel, "Sum"));
    RETURN_IF_FAILED(AddHistoryItemById(Side::kOutput, text::kFileNameLabel, "Out"));
    return AddHistoryText(Side::kOutput, "script:" + GetScriptText());
  }
};

}  // namespace

// The order of the transfers is the stored layout. The hook's status goes into the archive, so a
// test can make the serialization fail.
HRESULT SampleResult::Serialize(Archive& archive) {
  TransferHead(archive);
  archive.Transfer(total);
  archive.Check(on_serialize());
  return archive.status();
}

HRESULT SampleTask::Serialize(Archive& archive) {
  archive.Transfer(DatabaseName());
  archive.Check(on_serialize());
  return archive.status();
}

HRESULT SampleTask::Run() {
  // The folder is joined to the name without a separator, so it has to end with one.
  RETURN_IF_FAILED(CreateOutput(SplitPath(DatabaseName().ToUtf8()).folder + "Out.VQD"));
  HRESULT status = Summation(*this).Run();
  // Each step runs only if the one before succeeded, but the output is discarded either way before
  // the status is recorded.
  if (Succeeded(status)) status = As<IPersistStorage>(InputDatabase())->Save();
  if (Succeeded(status)) status = ReleaseStorage();
  DiscardOutput();
  return Errors().RecordError(status);
}

}  // namespace test
}  // namespace plover
