/*
 * Runs the trend, time series and correlation tasks from start to end in a scratch project and
 * checks what remains: files, stored results, the report to the client site, status and error
 * text. A test builds its task with the `TaskFixture` helpers, calls `Run`, then looks at the
 * folder, the site and the input. Trouble is caused from inside a run, through the hooks of
 * `progress_`, through class registrations that hold while their object lives, or through
 * `FullDisk`. Runs that fail or are cancelled mostly end in `ExpectNothingLeft`, which compares
 * the project with its state before the run.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "hostapi/data_collection.h"
#include "hostapi/net_task.h"
#include "platform/com/class_table.h"
#include "tests/support/command.h"
#include "tests/support/databases.h"
#include "tests/tasks/task_fixture.h"

namespace plover::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// While it lives, no file takes another byte.
class FullDisk {
 public:
  // Only the soft limit drops to zero. The hard limit stays, because a process without privileges
  // could not raise it again in the destructor.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &limit_);
    const rlimit nothing{0, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  // The limit goes up before the handler comes back. The other way round, a write in between could
  // end the process with SIGXFSZ.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit limit_{};
  // Initialised before the constructor body runs, so the signal is already ignored when the limit
  // drops. A write past the limit then fails with an error instead of ending the process.
  sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

class RunTest : public TaskFixture {
 protected:
  // The defaults describe the project as `UseInput` leaves it. Tests that put a file or a result
  // there beforehand pass it in, so that its loss is noticed as well.
  void ExpectNothingLeft(const Names& files = {"In.VQD"}, const Names& results = {}) const {
    EXPECT_EQ(folder_.Files(), files);
    EXPECT_EQ(ResultNames(), results);
    EXPECT_FALSE(site_.report().finished);
    EXPECT_THAT(site_.report().results, IsEmpty());
  }

  // As another process finds them, one on each line.
  std::string SavedResults() const { return RunPlover({"results", PathOf("In")}).out; }
};

TEST_F(RunTest, TheSiteHearsTheNamesAsGivenAndTheFilesLieInTheProject) {
  // With ".txt" the site hears "v1.2\Out PROGNOSE.txt", while the folder holds "Out PROGNOSE.VQD".
  // The suffix goes before the extension, and the dot in the folder name "v1.2" must not be taken
  // for the start of one.
  for (const std::string extension : {"", ".txt"}) {
    UseInput(kTwoUnits);
    ASSERT_OK(TaskForAll(kTrendTask, {{"OutputDBName", "v1.2\\Out" + extension}})->Run());
    EXPECT_THAT(folder_.Files(),
                ElementsAre("In.VQD", "Out MAPE.VQD", "Out PROGNOSE.VQD", "Out.VQD"));
    EXPECT_THAT(site_.report().files, ElementsAre("v1.2\\Out" + extension + "|v1.2\\Out PROGNOSE" +
                                                  extension + "|v1.2\\Out MAPE" + extension));
    EXPECT_EQ(site_.report().results.at(0).name, "R");
  }
}

TEST_F(RunTest, CorrelationReportsThePathOfThisRunOnly) {
  const Task task = TaskForAll(kCorrelationTask);
  ASSERT_OK(task->Run());
  EXPECT_THAT(site_.TakeReport().files, ElementsAre(PathOf("Out")));
  // The same object runs again without a file output. A path kept from the first run would show up
  // in the second report, and the result becomes "R1" because the first run stored "R".
  Apply(*task, {{"CreateDB", 0}});
  ASSERT_OK(task->Run());
  EXPECT_TRUE(site_.report().finished);
  EXPECT_THAT(site_.report().files, IsEmpty());
  EXPECT_EQ(site_.report().results.at(0).name, "R1");
}

TEST_F(RunTest, InBatchModeTheRunIsSavedAndOnlyTheTaskIsReported) {
  for (const auto& kind : host::kTaskKinds) {
    UseInput(kTwoUnits);
    const Task task = TaskForAll(kind, {{"BatchMode", true}});
    ASSERT_OK(task->Run());
    EXPECT_THAT(site_.report().batch, ElementsAre(As<IDispatch>(task)));
    EXPECT_FALSE(site_.report().finished);
    EXPECT_THAT(site_.report().results, IsEmpty());
    // Read by another process, so the result must have reached the file and not just the open
    // database.
    EXPECT_EQ(SavedResults(), "R\n");
    EXPECT_EQ(RunPlover({"export", PathOf("Out")}).exit_code, 0);
  }
}

TEST_F(RunTest, WithoutAnInputNothingRuns) {
  for (const auto& kind : {kTrendTask, kTimeSeriesTask}) {
    EXPECT_OK(BareTask(kind)->Validate());
    EXPECT_STATUS(BareTask(kind)->Run(), TASK_E_NOINPUT);
  }
  // The correlation gets its input and fields first and then loses the input through `CloseAll`.
  const Task task = TaskOnY(kCorrelationTask);
  ASSERT_OK(As<ISetupTask>(task)->CloseAll());
  EXPECT_STATUS(task->Run(), TASK_E_NOINPUT);
}

TEST_F(RunTest, ACancelAtAnyStepLeavesOnlyWhatWasThereBefore) {
  for (const auto& kind : host::kTaskKinds) {
    UseInput("UNIT,Y,X\nA,1,1\nA,2,2\n");
    // Also replaces the hook of the previous kind, which refers to a `steps_left` that no longer
    // exists.
    progress_->cancels = [] { return false; };
    ASSERT_OK(TaskOnY(kind, {{"ResultName", "R"}})->Run());
    site_.TakeReport();

    // This run has the name of the earlier result, but stores none.
    progress_->cancels = [] { return true; };
    ASSERT_STATUS(TaskForAll(kind, {{"CreateResult", 0}})->Run(), TASK_E_CANCELLED);
    ExpectNothingLeft({"In.VQD"}, {"R"});

    int cancelled_runs = 0;
    // Pass n cancels at step n, counted from zero, until a run has fewer steps than that. With n =
    // 2 the calls see 2, 1 and 0; the third cancels and leaves -1. A run of two steps leaves 0,
    // was never told to cancel, and so must succeed and end the loop.
    for (;; ++cancelled_runs) {
      int steps_left = cancelled_runs;
      progress_->cancels = [&] { return steps_left-- == 0; };
      const HRESULT status = TaskForAll(kind, {kPerUnit})->Run();
      const bool told_to_cancel = steps_left < 0;
      ASSERT_STATUS(status, told_to_cancel ? TASK_E_CANCELLED : S_OK);
      if (!told_to_cancel) break;
      ExpectNothingLeft({"In.VQD"}, {"R"});
    }
    EXPECT_GT(cancelled_runs, 1);
    // Of all the passes only the last one finished, so exactly one result joins "R".
    EXPECT_EQ(SavedResults(), "R\nR1\n");
  }
}

TEST_F(RunTest, AComputationThatRefusesItsDataSaysWhy) {
  UseInput("UNIT,Y\nA,1\nA,2\nB,1\nC,1\n");
  // Unit B has a single record in this input.
  const Settings single_record{
      kPerUnit, {"AddAuditUnit", "B"}, {"GenerateForecast", 0}, {"TimeScale", 2}};
  const struct {
    host::TaskKind kind;
    Settings settings;
    uint32_t status;
    const char* text;
  } cases[] = {
      {kTrendTask, single_record, 0x80040087,
       "Es ist kein Datensatz in der (den) ausgewählten Prüfungseinheit(en) vorhanden."},
      {kTimeSeriesTask, {{"SeasonalLength", -2}}, 0x8004007F, "durch diese teilbar sein."},
      {kTimeSeriesTask,
       {kPerUnit, {"AddAuditUnit", "A"}, {"AddAuditUnit", "B"}},
       0x80040080,
       "das doppelte der Länge der Saison betragen."},
  };
  // One input serves all cases, since a refused run has to leave the project as it was.
  for (const auto& [kind, settings, status, text] : cases) {
    const Task task = TaskForAll(kind, settings);
    EXPECT_STATUS(task->Run(), MakeHResult(status));
    EXPECT_THAT(Get<BSTR>(*task, "GetErrorString").ToUtf8(), EndsWith(text));
    ExpectNothingLeft();
  }
}

TEST_F(RunTest, AnExistingFileFailsItsPassAndStaysUntouched) {
  const std::pair<host::TaskKind, std::string> cases[] = {{kCorrelationTask, "Out.VQD"},
                                                          {kTimeSeriesTask, "Out.VQD"},
                                                          {kTimeSeriesTask, "Out MAPE.VQD"}};
  // In the last case only a companion file is in the way. Other outputs the run may have made by
  // then must be gone again, while the file that was there keeps its content.
  for (const auto& [kind, file] : cases) {
    UseInput(kTwoUnits);
    folder_.Write(file, "earlier");
    const Task task = TaskForAll(kind);
    EXPECT_STATUS(task->Run(), E_FILEEXISTS);
    EXPECT_THAT(TakeErrorText(), HasSubstr(file));
    ExpectNothingLeft({"In.VQD", file});
    EXPECT_EQ(folder_.Read(file), "earlier");
    EXPECT_EQ(SavedResults(), "");
    EXPECT_FALSE(Get<ComPtr<IDispatch>>(*task, "GetResultDataObject"));
  }
  // The run fails without offering the user to overwrite the file.
  EXPECT_THAT(user_.questions, IsEmpty());
}

TEST_F(RunTest, TheInputCannotBeItsOwnOutput) {
  // Even a user who agrees to everything must not get the input overwritten.
  user_.agrees = true;
  for (const auto& kind : host::kTaskKinds) {
    EXPECT_TRUE(Failed(TaskForAll(kind, {{"OutputDBName", "In"}})->Run()));
    EXPECT_THAT(TakeErrorText(), HasSubstr(PathOf("In")));
    ExpectNothingLeft();
  }
  // The fixture lets go of the input before `Records` reads the file by its path.
  input_ = nullptr;
  EXPECT_EQ(Records("In"), kTwoUnits);
}

TEST_F(RunTest, ASiteThatTakesNoScriptFailsTheRun) {
  for (const auto& kind : host::kTaskKinds) {
    const Task task = TaskForAll(kind);
    // `ProgressHooks` implements `ITaskProgress` only, so it can be set as a site but has no
    // script interface to offer.
    ASSERT_OK(task->SetClientSite(progress_.get()));
    EXPECT_STATUS(task->Run(), E_NOINTERFACE);
    ExpectNothingLeft();
  }
}

TEST_F(RunTest, AFailedSaveOfInputOrOutputFailsTheRun) {
  for (const auto& kind : host::kTaskKinds) {
    // A result is saved within the input file, other outputs in files of their own. Creating just
    // one of the two decides which save hits the full disk, and so which path the error names.
    for (const bool result_only : {false, true}) {
      UseInput(kTwoUnits);
      const Task task = result_only ? TaskOnY(kind, {{"ResultName", "R"}})
                                    : TaskForAll(kind, {{"CreateResult", 0}});
      std::optional<FullDisk> full_disk;
      // `Finish` calls this hook, so the disk fills up after the computation and before the save.
      progress_->before_save = [&] { full_disk.emplace(); };
      const HRESULT status = task->Run();
      // Lifted at once, because the checks and the next `UseInput` need a process that can write
      // files.
      full_disk.reset();
      EXPECT_TRUE(Failed(status));
      EXPECT_EQ(TakeErrorText(),
                "cannot write " + PathOf(result_only ? "In" : "Out") + ": the disk is full");
      ExpectNothingLeft();
    }
  }
}

TEST_F(RunTest, AnyFigureThatTheResultCannotTakeFailsTheRun) {
  ComPtr<IClassFactory> real_items;
  // Fetched before the registration below, which would otherwise hand out the failing factory here
  // too.
  ASSERT_OK(CoGetClassObject(CLSID_DataItem, &real_items));
  int items_left = 0;
  // Fails one creation and passes the rest on to the real factory. With `items_left` at 2, the
  // calls see 2, 1 and 0; the third fails and leaves -1.
  const ClassRegistration failing_once(
      CLSID_DataItem, MakeClassFactory([&](ComPtr<IUnknown>* item) {
        return items_left-- == 0 ? E_OUTOFMEMORY : real_items->CreateInstance(item);
      }));
  for (const auto& kind : host::kTaskKinds) {
    for (const char* unit_field : {"", "UNIT"}) {
      UseInput(kTwoUnits);
      for (int failing = 0;; ++failing) {
        items_left = failing;
        const HRESULT status =
            TaskOnY(kind, {{"ResultName", "R"}, {"AuditUnitField", unit_field}})->Run();
        // A count that has not gone below zero means that no creation failed, so every item of
        // this run has had its turn.
        if (items_left >= 0) break;
        ASSERT_STATUS(status, E_OUTOFMEMORY);
        ExpectNothingLeft();
      }
    }
  }
}

TEST_F(RunTest, AFailedReadOfTheFirstFieldEndsACorrelationPerUnit) {
  UseInput("UNIT,Y,X,NOTE\nA,1,1,text\nA,2,2,text\n");
  // A computation without a site asks for this display: after the validation, before it reads.
  const auto spoil_field = [&](ComPtr<IUnknown>* display) {
    ChangeField(input_, "X", [](clFieldDefinition& field) { field.name = "OLD"; });
    ChangeField(input_, "NOTE", [](clFieldDefinition& field) { field.name = "X"; });
    return Query(progress_, display);
  };
  const ClassRegistration display(CLSID_DefaultProgress, MakeClassFactory(spoil_field));
  const Task task = TaskForAll(kCorrelationTask, {kPerUnit});
  ASSERT_OK(task->SetClientSite(nullptr));
  EXPECT_STATUS(task->Run(), DISP_E_TYPEMISMATCH);
  ExpectNothingLeft();
}

TEST_F(RunTest, AFileThatCannotBeDeletedIsNotedBesideTheCause) {
  // Puts a directory where the output file belongs, which the task cannot delete as a file.
  // `create_directory` returns true when it makes one, so the same step also cancels the run.
  progress_->cancels = [&] {
    std::filesystem::remove(PathOf("Out"));
    return std::filesystem::create_directory(PathOf("Out"));
  };
  const std::pair<host::TaskKind, std::string> cases[] = {
      {kTrendTask, '\n' + PathOf("Out") +
                       "\n kann nicht gelöscht werden. Bitte stellen Sie sicher, dass die Datei "
                       "existiert, nicht geöffnet und nicht schreibgeschützt ist."},
      {kCorrelationTask, "Kann  " + PathOf("Out") + " nicht löschen"}};
  // Has no file output, so its error text is the bare cause, without a note about a deletion.
  const Task undisturbed = TaskOnY(kTrendTask, {{"ResultName", "R"}});
  ASSERT_STATUS(undisturbed->Run(), TASK_E_CANCELLED);
  const std::string cause = TakeErrorText();
  ASSERT_NE(cause, "");

  for (const auto& [kind, note] : cases) {
    // The hook leaves its directory behind, after the run of `undisturbed` too. The path must be
    // free before the next run creates its output there.
    std::filesystem::remove(PathOf("Out"));
    const Task task = TaskForAll(kind);
    EXPECT_STATUS(task->Run(), TASK_E_CANCELLED);
    EXPECT_EQ(TakeErrorText(), cause + '\n' + note);
    EXPECT_EQ(Get<BSTR>(*task, "GetErrorString"), cause + '\n' + note);
  }
}

TEST_F(RunTest, OutputsAreHandedOverOnceAndAllOrNone) {
  const Task task = TaskForAll(kTimeSeriesTask);
  const auto net_task = As<INetTask>(task);
  ASSERT_OK(task->Run());
  // With one of three files missing, the other two must not enter the project either.
  std::filesystem::rename(PathOf("Out MAPE"), PathOf("Away"));
  EXPECT_STATUS(net_task->HandOverOutputDatabases(), E_FILENOTFOUND);
  EXPECT_THAT(host_.project_databases(), IsEmpty());

  std::filesystem::rename(PathOf("Away"), PathOf("Out MAPE"));
  EXPECT_OK(net_task->HandOverOutputDatabases());
  // The next call succeeds but must not bring "Out" back, which is why the final list lacks it.
  ASSERT_OK(host_.ProjectFiles()->RemoveDatabase("Out"));
  EXPECT_OK(net_task->HandOverOutputDatabases());

  const Task correlation = TaskForAll(kCorrelationTask, {{"OutputDBName", "Matrix"}});
  ASSERT_OK(correlation->Run());
  EXPECT_OK(As<INetTask>(correlation)->HandOverOutputDatabases());
  EXPECT_THAT(host_.project_databases(),
              ElementsAre(PathOf("Out PROGNOSE"), PathOf("Out MAPE"), PathOf("Matrix")));
}

TEST_F(RunTest, AHandOverOfNothingCountsExceptInTheCorrelation) {
  for (const auto& kind : host::kTaskKinds) {
    const Task task = TaskOnY(kind);
    EXPECT_OK(As<INetTask>(task)->HandOverOutputDatabases());
    // Names an output that no run has made. Only the correlation then looks for the file.
    Apply(*task, {{"CreateDB", 1}, {"OutputDBName", "Missing"}});
    EXPECT_STATUS(As<INetTask>(task)->HandOverOutputDatabases(),
                  kind.name == kCorrelationTask.name ? E_FILENOTFOUND : S_OK);
  }
}

}  // namespace
}  // namespace plover::test
