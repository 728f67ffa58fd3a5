// The run sequence, with the output schema and the history that belong to it.
#include <map>

#include "framework/script_text.h"
#include "tests/framework/fixture.h"
#include "tests/support/command.h"
#include "tests/support/write_fault.h"

namespace plover::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Side = OpenComputation::Side;

// Notes its steps, each of which answers as it is told.
class StepLog : public OpenComputation {
 public:
  using OpenComputation::OpenComputation;

  std::map<std::string, HRESULT> answers;
  std::string steps;

 private:
  // A step without an entry in answers gets a value-initialised HRESULT, which is S_OK, so a test
  // lists only the steps that should answer otherwise.
  HRESULT Note(const std::string& step) {
    steps += step + ' ';
    return answers[step];
  }
  HRESULT CheckBeforeRun() override { return Note("check"); }
  HRESULT Perform() override { return Note("perform"); }
  HRESULT FinishOutput() override { return Note("finish"); }
  HRESULT RecordHistory() override { return Note("history"); }
};

// Gathers the messages a user would see and answers no to questions. It is never passed to the
// code under test: its mere existence makes it the prompter, so it must be created before the run.
class MessageLog : public ui::Prompter {
 public:
  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
  bool AskYesNo(std::string_view, uint32_t) override { return false; }

  std::vector<std::string> messages;
};

using RunTest = FrameworkTest;

TEST_F(RunTest, AnotherProcessReadsWhatARunWrote) {
  // Field names are found regardless of case; the output has DAY.
  ASSERT_OK(task_->AddFieldByName("day"));
  ASSERT_OK(task_->AddFieldByIndex(1));
  ASSERT_OK(task_->Run());
  EXPECT_EQ(progress_->title, BSTR("Summe"));
  // Three records count 100 / 3 = 33 percent each, so a complete run ends at 99.
  EXPECT_THAT(progress_->steps, ElementsAre(33, 66, 99));
  EXPECT_THAT(progress_->ends, ElementsAre(false));
  EXPECT_EQ(Get(task_, &ISetupTask::get_SetupText), BSTR(output_path_));

  // A separate process sees only what really reached the disk. TOTAL is a running sum: the row
  // without an amount leaves it at 1.5, and 4 more make 5.5.
  EXPECT_THAT(RunPlover({"export", output_path_}),
              FieldsAre(0, "DAY,AMOUNT,TOTAL\n2024-02-29,1.5,1.5\n,,1.5\n2024-03-01,4,5.5\n", ""));
  EXPECT_THAT(RunPlover({"history", output_path_}).out,
              testing::MatchesRegex("== [-0-9: ]+Summe\nDateiname: Out\n\n"
                                    "script:\n\tfirst\n\tsecond\n\n"));
  EXPECT_THAT(RunPlover({"history", path_}).out, HasSubstr("Summe\nErgebnisname: Sum\n"));
  EXPECT_THAT(RunPlover({"results", path_}), FieldsAre(0, "Sum\n", ""));
  EXPECT_EQ(RunPlover({"export", path_}).out, kLedger);
}

TEST_F(RunTest, ACancelledRunChangesNoInputAndFinishesNoOutput) {
  const std::string before = folder_.Read("In.VQD");
  // The display refuses the first report. Run has to translate that answer into the task's own
  // cancel status.
  progress_->answer = PROGRESS_E_CANCELLED;
  EXPECT_STATUS(task_->Run(), TASK_E_CANCELLED);
  EXPECT_THAT(progress_->steps, ElementsAre(33));
  EXPECT_THAT(progress_->ends, ElementsAre(true));
  EXPECT_OK(task_->CloseAll());
  EXPECT_THAT(StoredResults(), IsEmpty());
  // Compared inside EXPECT_TRUE so that a failure does not print two whole database files.
  EXPECT_TRUE(folder_.Read("In.VQD") == before);
  EXPECT_THAT(RunPlover({"export", output_path_}), FieldsAre(1, "", HasSubstr("never finished")));
}

TEST_F(RunTest, AnOutputThatCannotBeFinishedIsAFailureAndIsLetGo) {
  ASSERT_OK(task_->CreateOutput(output_path_));
  // Fails from the first write on, so the output cannot be completed when it is released.
  const WriteFault fault(0, ENOSPC);
  EXPECT_STATUS(task_->ReleaseStorage(), E_DISKFULL);
  EXPECT_OK(host::DeleteDatabase(output_path_));  // which it would refuse for an open one
  // The failed release has already let go of the output, so a second one finds nothing to do and
  // succeeds.
  EXPECT_OK(task_->ReleaseStorage());
}

TEST_F(RunTest, StepsRunInOrderUpToTheFirstFailureThatCounts) {
  StepLog without_output(*task_);
  EXPECT_OK(without_output.Run());
  // Without an output the finish step is left out.
  EXPECT_EQ(without_output.steps, "check perform history ");

  ASSERT_OK(task_->CreateOutput(output_path_));
  constexpr char kAll[] = "check perform finish history ";
  // The top bit is clear, so this is a success code and does not stop the run.
  constexpr HRESULT kRemark = MakeHResult(0x030003D8);
  // A failed check or perform ends the run at once. A failed finish neither stops the history nor
  // shows in the status. S_FALSE becomes S_OK while other success codes are passed on, unless the
  // history fails, whose error then takes their place.
  const struct {
    std::map<std::string, HRESULT> answers;
    const char* steps;
    HRESULT status;
  } cases[] = {
      {{{"check", E_ABORT}}, "check ", E_ABORT},
      {{{"perform", E_ABORT}}, "check perform ", E_ABORT},
      {{{"finish", E_ABORT}}, kAll, S_OK},
      {{{"perform", S_FALSE}}, kAll, S_OK},
      {{{"perform", kRemark}}, kAll, kRemark},
      {{{"perform", kRemark + 1}}, kAll, kRemark + 1},
      {{{"perform", kRemark}, {"history", E_ABORT}}, kAll, E_ABORT},
  };
  for (const auto& [answers, steps, status] : cases) {
    SCOPED_TRACE(testing::PrintToString(answers));
    progress_->ends.clear();
    StepLog computation(*task_);
    computation.answers = answers;
    EXPECT_STATUS(computation.Run(), status);
    EXPECT_EQ(computation.steps, steps);
    // A failed run still ends the progress display exactly once, and not as cancelled.
    EXPECT_THAT(progress_->ends, ElementsAre(false));
  }
}

TEST_F(RunTest, TheOutputInheritsTagsAndTheControlAmountField) {
  TagField(1, "money");
  // Tag and control amount are set on the input only; the run must bring both over to the output,
  // where AMOUNT has been selected.
  ASSERT_OK(input_->put_ControlAmountField("AMOUNT"));
  ASSERT_OK(task_->AddFieldByName("AMOUNT"));
  ASSERT_OK(task_->Run());
  const auto output = OpenForTasks(output_path_);
  EXPECT_EQ(Get(output, &IComDatabase::get_ControlAmountField), BSTR("AMOUNT"));
  const auto access = As<INativeDataAccess>(output);
  EXPECT_EQ(Get(access, &INativeDataAccess::GetSchema)->TagNameToFieldName("money"), "AMOUNT");
}

TEST_F(RunTest, ACarryOverThatFailsIsToldButOnlyAMissingOneFailsTheRun) {
  MessageLog user;
  TagField(1, "money");
  ASSERT_OK(task_->CreateOutput(output_path_));
  // The interface is there but its work fails: the user is told and the run still succeeds.
  input_->carry_over_fails = true;
  EXPECT_OK(OpenComputation(*task_).Run());
  // Now the interface itself is withheld. The message is the same, but the run fails.
  input_->withheld = IOutputCarryOver::kIid;
  EXPECT_STATUS(OpenComputation(*task_).Run(), E_NOINTERFACE);
  constexpr char kText[] =
      "Die neuen Informationen können nicht in die Ausgabedatei geschrieben werden";
  // The exchange also empties the log, so the check at the end covers just the two runs below.
  EXPECT_THAT(std::exchange(user.messages, {}), ElementsAre(kText, kText));

  // An exempt input needs no carry-over, so the withheld interface does no harm.
  input_->exempt = true;
  EXPECT_OK(OpenComputation(*task_).Run());
  input_->exempt = false;
  // In server mode the failure is returned as before, but no message is shown.
  host_.settings().run_mode = RunMode::kServer;
  EXPECT_STATUS(OpenComputation(*task_).Run(), E_NOINTERFACE);
  EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(RunTest, WhatIsMissingHasItsStatus) {
  const auto task = NewTask();
  OpenComputation bare(*task);
  clSchema* schema = nullptr;
  ComPtr<IComDatabase> database;
  // A missing record is a null pointer and not a status, so callers have to test it before use.
  EXPECT_EQ(bare.GetInputRecord(), nullptr);
  EXPECT_STATUS(bare.GetInputSchema(&schema), E_FAIL);
  EXPECT_STATUS(bare.GetOutputDatabase(&database), E_UNEXPECTED);
  EXPECT_STATUS(bare.AppendInputRecordAt(0), E_UNEXPECTED);
  EXPECT_STATUS(bare.WriteOutputRecord(), TASK_E_NOOUTPUT);
  EXPECT_STATUS(bare.AddHistoryText(Side::kOutput, "text"), E_UNEXPECTED);
  EXPECT_STATUS(bare.PostOutputRunMessage("text"), E_POINTER);
  EXPECT_STATUS(bare.StoreResult(*MakeObject<SampleResult>()), E_UNEXPECTED);
}

TEST_F(RunTest, AComputationWritesOneHistoryEntryOnceItCanOpenIt) {
  OpenComputation first(*task_);
  input_->history_is_foreign = true;
  // A failed attempt to open the history must not be remembered, or the same computation could not
  // write below.
  EXPECT_STATUS(first.AddHistoryText(Side::kInput, "lost"), E_NOINTERFACE);
  input_->history_is_foreign = false;
  EXPECT_OK(first.AddHistoryItem(Side::kInput, "label", "value"));
  EXPECT_OK(first.AddHistoryText(Side::kInput, "text"));
  // Another computation starts an entry of its own, which makes two; the item and the text before
  // it share the first.
  EXPECT_OK(OpenComputation(*task_).AddHistoryText(Side::kInput, "next"));

  std::vector<host::HistoryEntry> entries;
  ASSERT_OK(host::ReadHistory(*input_, &entries));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_THAT(entries[0].lines, ElementsAre(FieldsAre("label", "value"), FieldsAre("", "text")));
}

TEST_F(RunTest, AWarningIsAboutTheOutput) {
  ASSERT_OK(task_->CreateOutput(output_path_));
  EXPECT_OK(OpenComputation(*task_).PostOutputRunMessage("mind"));
  EXPECT_THAT(host_.TakeWarnings(), ElementsAre(FieldsAre(output_path_, "mind")));
}

TEST(ScriptTextTest, IndentsEveryLineAndLeavesAnEmptyScriptOut) {
  // The result replaces what the string held, but an empty script leaves it untouched. The newline
  // at the end of "a\nb\n" opens one more line, which gets its tab as well.
  for (const auto& [script, expected] :
       {std::pair("a", "\n\ta"), {"a\nb\n", "\n\ta\n\tb\n\t"}, {"", "before"}}) {
    std::string indented = "before";
    IndentScriptLines(script, indented);
    EXPECT_EQ(indented, expected);
  }
}

}  // namespace
}  // namespace plover::test
