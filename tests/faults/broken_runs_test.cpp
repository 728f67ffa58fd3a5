// Runs that meet a failing disk, a sudden death, or another run.
#include <cerrno>
#include <list>
#include <map>
#include <sstream>

#include "host/viewer/viewer.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/faults/scenario.h"
#include "tests/support/child.h"
#include "tests/support/command.h"
#include "tests/support/write_fault.h"

namespace plover::test {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ContainsRegex;
using testing::HasSubstr;

constexpr auto kAllChanges = WriteFault::Calls::kAllChanges;

using Contents = std::map<std::string, std::string>;

// Each stored result as its viewer shows it.
Contents ResultsOf(const std::string& path) {
  // A database that cannot be opened fails the test and counts as one without results.
  ComPtr<IComDatabase> database;
  std::vector<std::string> names;
  EXPECT_OK(host::OpenDatabase(path, host::OpenFor::kReading, &database));
  if (!database) return {};
  EXPECT_OK(host::ListResults(*database, &names));
  Contents views;
  for (const std::string& name : names) {
    ComPtr<IResults> result;
    std::ostringstream view;
    const HRESULT loaded = host::LoadResult(*database, name, &result);
    EXPECT_OK(Failed(loaded) ? loaded : host::PrintResult(*result, view));
    // Appending keeps both views if two results share a name; an assignment would hide the first.
    views[name] += view.str();
  }
  return views;
}

// The records of a database, and the titles in its history.
std::string ContentOf(const std::string& path) {
  std::string content = ExportDatabase(path);
  ComPtr<IComDatabase> database;
  std::vector<host::HistoryEntry> history;
  const HRESULT opened = host::OpenDatabase(path, host::OpenFor::kReading, &database);
  EXPECT_OK(Failed(opened) ? opened : host::ReadHistory(*database, &history));
  for (const host::HistoryEntry& entry : history) content += entry.title;
  return content;
}

// Each test puts the files back with Reset, performs the run under a fault and compares what is
// left with the snapshots that SetUp took. `results_before_` holds the earlier result alone,
// `results_after_` also the one named "Out", and `outputs_` the content of each file that the
// undisturbed run created.
class BrokenRunsTest : public testing::TestWithParam<Scenario> {
 protected:
  // The input gets an earlier result. Then an undisturbed run shows what is to be expected.
  void SetUp() override {
    ASSERT_OK(Perform("Earlier"));
    // Read after the earlier run, so that each Reset brings its result back too.
    input_bytes_ = folder_.Read(kInput);
    results_before_ = ResultsOf(input_);
    // Removes the outputs of the earlier run, which would otherwise be counted among those of
    // "Out".
    Reset();
    ASSERT_OK(Perform("Out"));
    results_after_ = ResultsOf(input_);
    for (const std::string& name : OtherFiles()) outputs_[name] = ContentOf(folder_.Path(name));
    ASSERT_EQ(results_after_.size(), 2u);
    ASSERT_FALSE(outputs_.empty());
  }

  HRESULT Perform(const std::string& title) {
    return RunScriptOn(host_, input_, GetParam().Script(title));
  }

  // Whatever is not the input counts as an output, so a temporary file left in the folder is
  // noticed as well.
  std::vector<std::string> OtherFiles() const {
    std::vector<std::string> names = folder_.Files();
    std::erase(names, kInput);
    return names;
  }

  void Reset() const {
    for (const std::string& name : OtherFiles()) ASSERT_OK(RemoveFile(folder_.Path(name)));
    folder_.Write(kInput, input_bytes_);
  }

  void ExpectAllOfTheRun() const {
    EXPECT_EQ(ResultsOf(input_), results_after_);
    Contents outputs;
    for (const std::string& name : OtherFiles()) outputs[name] = ContentOf(folder_.Path(name));
    EXPECT_TRUE(outputs == outputs_);
  }

  // An output may be unreadable after a sudden death. One that opens must have both the name and
  // the full content that the undisturbed run gave it.
  void ExpectOutputsWholeOrRefused() const {
    for (const std::string& name : OtherFiles()) {
      ComPtr<IComDatabase> output;
      if (Failed(host::OpenDatabase(folder_.Path(name), host::OpenFor::kReading, &output)))
        continue;
      EXPECT_THAT(outputs_, testing::Contains(std::pair(name, ContentOf(folder_.Path(name)))));
    }
  }

  static constexpr char kInput[] = "In.VQD";

  // Members are initialized in this order: the host and the input need the folder, and the input
  // needs the records.
  ScratchFolder folder_;
  host::Host host_{{.project_folder = folder_.Path()}};
  std::string records_ = SalesCsv(GetParam().records_per_unit);
  std::string input_ = MakeDatabase(folder_, kInput, records_);
  std::string input_bytes_;
  Contents results_before_;
  Contents results_after_;
  Contents outputs_;
};

using FailedWritesTest = BrokenRunsTest;
using KilledRunsTest = BrokenRunsTest;

// Only an output that outgrows the cache is written while the task still appends to it.
std::vector<Scenario> WithALargeOutput(std::vector<Scenario> scenarios) {
  // The added lines run after the scenario's own, so FALSE overrides the TRUE that it set for
  // CreateAnyDB. With 5,000 records per unit the input has 10,000.
  scenarios.push_back(
      {"LargeOutput",
       scenarios.front().settings + "task.CreateAnyDB = FALSE\ntask.CreateDB = TRUE\n", 5'000});
  return scenarios;
}

// The mode does not change the order in which files are written.
std::vector<Scenario> OneForEachTask(std::vector<Scenario> scenarios) {
  std::erase_if(scenarios, [](const Scenario& each) { return each.name.ends_with("PerUnit"); });
  return scenarios;
}

INSTANTIATE_TEST_SUITE_P(, FailedWritesTest, testing::ValuesIn(WithALargeOutput(Scenarios())),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, KilledRunsTest, testing::ValuesIn(OneForEachTask(Scenarios())),
                         testing::PrintToStringParamName());

// Moves a single fault along the run, one change further each time, until a run ends without
// meeting it. Even values of `n` report a full disk and odd ones an input/output error, so each
// position is tried with one of the two.
TEST_P(FailedWritesTest, LeaveAllOfTheRunOrNothing) {
  int failures = 0;
  for (int n = 0; !HasFailure(); ++n) {
    SCOPED_TRACE(n);
    Reset();
    const bool disk_full = n % 2 == 0;
    HRESULT status = S_OK;
    {
      const WriteFault fault(n, disk_full ? ENOSPC : EIO, kAllChanges);
      status = Perform("Out");
      if (!fault.struck()) break;
    }
    // A run may get over the fault and succeed, but then nothing may be missing from it.
    if (Succeeded(status)) {
      ExpectAllOfTheRun();
    } else {
      ++failures;
      EXPECT_THAT(TakeErrorText(), AllOf(HasSubstr("cannot write " + folder_.Path()),
                                         ContainsRegex(disk_full ? "(is full|left on device)$"
                                                                 : "nput/output error$")));
      EXPECT_THAT(OtherFiles(), testing::IsEmpty());
      EXPECT_EQ(ResultsOf(input_), results_before_);
    }
    EXPECT_TRUE(ExportDatabase(input_) == records_);
  }
  // Guards against a loop that ends early because the faults do not reach the run's writes.
  EXPECT_GT(failures, 10);
}

// Here the fault lasts, so taking back a stored result can fail as well. The message has to say
// that the result stays exactly when it is still in the input. The loop ends once `n` lies beyond
// the last change and the run succeeds.
TEST_P(FailedWritesTest, ThatGoOnSayWhetherTheResultStays) {
  int stayed = 0;
  for (int n = 0; !HasFailure(); ++n) {
    SCOPED_TRACE(n);
    Reset();
    std::string message;
    {
      const WriteFault fault(n, EIO, kAllChanges, WriteFault::Lasts::kFromThenOn);
      if (Succeeded(Perform("Out"))) break;
      message = TakeErrorText();
    }
    const bool stays = ResultsOf(input_).contains("Out");
    EXPECT_EQ(message.find("the result \"Out\" stays") != std::string::npos, stays) << message;
    stayed += stays;
  }
  // Without one such case the comparison above would only have shown that the message is absent.
  EXPECT_GT(stayed, 0);
}

TEST_P(KilledRunsTest, HarmNeitherTheInputNorTheNextRun) {
  int n = 0;
  // The child leaves its sign only if Perform returned before the kill. The signs have a folder of
  // their own, where neither Reset nor OtherFiles meets them.
  for (const ScratchFolder signs; signs.Files().empty() && !HasFailure(); ++n) {
    SCOPED_TRACE(n);
    Reset();
    {
      const Child child([&] {
        const WriteFault fault(n, WriteFault::kKill, kAllChanges);
        EXPECT_OK(Perform("Out"));
        signs.Write("survived", "");
      });
    }
    EXPECT_TRUE(ExportDatabase(input_) == records_);
    Contents results = ResultsOf(input_);
    // The result is either stored completely or not at all; a partial one would match neither
    // snapshot.
    EXPECT_THAT(results, AnyOf(results_before_, results_after_));
    ExpectOutputsWholeOrRefused();

    // Runs on whatever the killed run left, without a Reset, and must add exactly one result: one
    // becomes two, or two become three.
    EXPECT_OK(Perform("Next"));
    EXPECT_THAT(ResultsOf(input_),
                AllOf(testing::IsSupersetOf(results), testing::SizeIs(results.size() + 1)));
  }
  EXPECT_GT(n, 10);
}

// All ask for one result name, and draw the same numbers for the names of their storages.
TEST(RivalRunsTest, LoseNoResult) {
  const ScratchFolder folder;
  const std::string input = MakeDatabase(folder, "In.VQD", SalesCsv(6));
  std::list<PloverProcess> processes;
  for (const Scenario& scenario : Scenarios()) {
    // Only the output name is replaced, so the runs compete for the result name "R" but not for an
    // output file.
    const std::string run = ReplaceAll(scenario.Script("R"), "OutputDBName = \"R\"",
                                       "OutputDBName = " + Quote(scenario.name));
    // All processes are started before the first is waited for, so that they overlap.
    processes.emplace_back(std::vector<std::string>{"run", input, "-"},
                           CommandOptions{.input = run});
  }

  size_t finished = 0;
  for (PloverProcess& process : processes) {
    // On a busy machine one may lose its patience, and must then say so.
    const Outcome outcome = process.Wait();
    EXPECT_THAT(outcome, AnyOf(testing::FieldsAre(0, HasSubstr("Created"), ""),
                               testing::FieldsAre(1, "", HasSubstr("in use"))));
    finished += outcome.exit_code == 0;
  }
  const host::Host host({.project_folder = folder.Path()});
  EXPECT_GT(finished, 0u);
  // ResultsOf merges equal names into one entry, so the count is right only if each successful run
  // stored its result under a name of its own.
  EXPECT_EQ(ResultsOf(input).size(), finished);
  EXPECT_EQ(ExportDatabase(input), SalesCsv(6));
}

}  // namespace
}  // namespace plover::test
