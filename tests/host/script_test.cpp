/*
 * Runs short scripts against a host in which a fake object has taken the place of the trend task,
 * then compares what reached it. A script obtains the fake through db.TrendAnalysis, which leads
 * over the registry to the observer's class, and each call of the script then arrives in Serve.
 * Serve notes ordinary calls in calls_, while a few names trigger special behaviour such as a
 * failure, a report or a Ctrl-C. Parsing comes before running, so the tests can tell faults in the
 * text from failures on the way. Errors are checked through the text that the run leaves behind.
 */
#include <csignal>

#include "host/script/parser.h"
#include "host/script/runner.h"
#include "host/services/interrupt.h"
#include "hostapi/client_site.h"
#include "hostapi/status.h"
#include "platform/com/error_info.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "tests/host/fake_object.h"
#include "tests/host/host_fixture.h"
#include "tests/support/child.h"

namespace plover::host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// In place of the trend task stands an object that notes what is asked of it.
class ScriptTest : public test::HostFixture {
 protected:
  static constexpr CLSID kObserver = Guid("{810372D4-39A2-4BEB-A830-4F4073C3C226}");

  // Replaces the class ID under the task's ProgID, so that a lookup by name ends at the factory in
  // observer_. The destructor removes the key again, or later tests would still get the observer.
  ScriptTest() { registry::SetValue(key_ + "\\CLSID", {}, StringFromGuid(kObserver)); }
  ~ScriptTest() override { registry::DeleteKey(key_); }

  // A parse fault returns before RunScript, so a script with a bad last line has no effect at all.
  // The callback copies the reported files into files_, where they outlast the session.
  HRESULT Run(const std::string& source) {
    Script script;
    TaskSession session(host_,
                        [this](const FinishedRun& run) { return CopyIn(files_, run.files); });
    RETURN_IF_FAILED(ParseScript(source, &script));
    return RunScript(script, session, database_);
  }

  // The names tested first are answered without a note in calls_, which lets the tests compare
  // calls_ exactly. Any other name succeeds and is noted.
  HRESULT Serve(const test::DispatchCall& call) {
    // Succeeds without giving a text, so the message for a failure has to come from the error info
    // or from the status.
    if (call.member == "GetErrorString") return S_OK;
    if (call.member == "SetClientSite") return ChangeType(call.arguments[0], &site_);
    if (call.member == "Database") return NoteInput(call.arguments[0]);
    if (call.member == "Report") return CreateAndReport(std::get<BSTR>(call.arguments[0]));
    // Succeeds but leaves an error text behind. A later failure must not be explained with this
    // outdated text.
    if (call.member == "LeaveText") return Fail(S_OK, "veraltet");
    if (call.member == "FailSilently") return E_DISKFULL;
    if (call.member == "Refuse") return TASK_E_CANCELLED;
    if (call.member == "Interrupt") {
      std::raise(SIGINT);
      return Fail(TASK_E_CANCELLED, "cancelled\nthe result stays");
    }

    // Builds one line for each call: the name, " =" for an assignment, then the arguments as text
    // in angle brackets. "task.CreateDB = false" becomes "CreateDB = <0>".
    std::string line = call.member + (call.kind == InvokeKind::kPut ? " =" : "");
    for (const VARIANT& argument : call.arguments) {
      BSTR text;
      RETURN_IF_FAILED(ChangeType(argument, &text));
      line += " <" + text.ToUtf8() + ">";
    }
    calls_.push_back(line);
    return S_OK;
  }

  HRESULT CreateAndReport(const BSTR& name) {
    ComPtr<IStorage> storage;
    ComPtr<IComDatabase> output;
    // The file name is fixed and does not depend on the reported one. Both pointers live until the
    // return, so the output is still open while it is reported.
    RETURN_IF_FAILED(
        database_->CreateOutputDatabase(folder_.Path("Out MAPE.VQD"), &storage, &output));
    return site_->FilesCreated(name);
  }

  HRESULT NoteInput(const VARIANT& object) {
    ComPtr<IComDatabase> database;
    RETURN_IF_FAILED(ChangeType(object, &database));
    return database->get_PathName(&input_);
  }

  const std::string key_ = registry::ClassesKey(kTrendTask.prog_id);
  // The handler ignores the answer parameter, so the script gets no value back from the task.
  ClassRegistration observer_{
      kObserver, ClassFactoryOf<test::FakeObject>(
                     [this](const test::DispatchCall& call, VARIANT&) { return Serve(call); })};
  ComPtr<IComDatabase> database_ = MakeDatabase("In.VQD");
  ComPtr<IClientFiles> site_;
  BSTR input_;
  std::vector<std::string> calls_;
  std::vector<std::string> files_;
};

// Names are found whatever their case, and both line endings, tabs, blank lines and a leading byte
// order mark are accepted. In the AddAuditUnit line the pieces a"', Chr(10), an empty text, ä and
// 7 join to one argument, and the comment after it may hold an unpaired quote. TRUE arrives as -1,
// and 4294967295 is kept although it exceeds a signed 32-bit number. R1 comes back unchanged, as
// no result has that name yet.
TEST_F(ScriptTest, RunsEveryFormOfStatement) {
  ASSERT_OK(
      Run("\xEF\xBB\xBF' Trendanalyse\r\n"
          "\tSET Task = DB.trendanalysis\r\n"
          "\r\n"
          "\ttask.TrendField \"Größe\" \r\n"
          "task.AddAuditUnit \"a\"\"'\" & Chr(10) & \"\" & CHR(228) & 7 ' it's \"open\n"
          "task.GenerateForecasts TRUE, -2147483648, 4294967295\n"
          "name = db.UniqueResultName(\"R\" & \"1\")\n"
          "task.ResultName = NAME\n"
          "task.CreateDB = false \n"
          "task.Both(1, name)\n"
          "task.PerformTask"));
  EXPECT_EQ(input_, folder_.Path("In.VQD"));
  EXPECT_THAT(calls_,
              ElementsAre("TrendField <Größe>", "AddAuditUnit <a\"'\nä7>",
                          "GenerateForecasts <-1> <-2147483648> <4294967295>", "ResultName = <R1>",
                          "CreateDB = <0>", "Both <1> <R1>", "PerformTask"));
}

TEST_F(ScriptTest, AFaultInAnyLineRunsNothing) {
  std::string nested = "x = ";
  // Opens 100,000 calls and closes none. A parser that recursed without a limit would exhaust its
  // stack here.
  for (int i = 0; i < 100'000; ++i) nested += "a.b(";
  const std::pair<std::string, const char*> cases[] = {
      {"task.A \"open\"\"", "a closing quote is missing"},
      {"task.A 1 2", "expected the end of the line but found 2"},
      {"task.A 1,", "expected a value but found the end of the line"},
      {"task.A = 1.5", "a number must be a whole number"},
      {"task.A = 12x", "expected a whole number but found 12x"},
      {"task.A = 4294967296", "the number 4294967296 is out of range"},
      {"task.A = 99999999999999999999", "the number 99999999999999999999 is out of range"},
      {"task.A Chr(0)", "0 is not the code of a character"},
      {"task.A(1", "expected \")\""},
      {"task.A : task.B", "the character \":\" has no meaning here"},
      {"task.A \x1b", "the character Chr(27) has no meaning here"},
      {"task.A \"\xE4\"", "the line is not text in UTF-8"},
      {"Dim task", "expected \"=\" or \".\" but found task"},
      {"Set", "expected a name"},
      {nested, "calls are nested too deeply"}};
  for (const auto& [line, fault] : cases) {
    EXPECT_TRUE(Failed(Run("Set task = db.TrendAnalysis\ntask.First\n\n" + line)));
    EXPECT_THAT(test::TakeErrorText(), StartsWith(std::string("line 4: ") + fault));
    EXPECT_THAT(calls_, IsEmpty());
  }
}

// The failing statement is the third line. LeaveText before it plants an outdated text that must
// not turn up in the message, and task.Last after it must not be reached. The correlation case
// fails because the fixture's host has no plug-in folder. Refuse gives a cancel status without a
// text, which the host then has to put into words.
TEST_F(ScriptTest, StopsAtTheFirstFailureAndSaysWhy) {
  const std::pair<std::string, const char*> cases[] = {
      {"tsk.A", "the variable tsk has not been set"},
      {"Set x = 1", "Set needs an object for x"},
      {"x = db & \"a\"", "an object cannot be joined"},
      {"db.Summary", "db.Summary: there is no such property or method"},
      {"db.Correlation = 1", "db.Correlation: this is not a property"},
      {"x = db.UniqueResultName", "db.UniqueResultName: the number of arguments is wrong"},
      {"Set x = db.Correlation", "db.Correlation: the plug-in of the correlation task is not"},
      {"task.FailSilently", "task.FailSilently: the disk is full"},
      {"task.Refuse", "the task did not run, as it was not allowed to overwrite"}};
  for (const auto& [line, cause] : cases) {
    EXPECT_TRUE(
        Failed(Run("Set task = db.TrendAnalysis\ntask.LeaveText\n" + line + "\ntask.Last")));
    EXPECT_THAT(test::TakeErrorText(), StartsWith(std::string("line 3: ") + cause));
    EXPECT_THAT(calls_, IsEmpty());
  }
}

// In a process of its own, which remembers the Ctrl-C.
TEST_F(ScriptTest, AfterCtrlCItStillSaysWhatTheTaskHasLeftBehind) {
  const test::Child child([&] {
    ExitOnInterrupt(1);
    // raise returns after the signal handler has run, so the interrupt is already noted when the
    // task reports its cancel. The run must still hand on the task's text and not end before it.
    EXPECT_STATUS(Run("Set task = db.TrendAnalysis\ntask.Interrupt"), TASK_E_CANCELLED);
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("the result stays"));
  });
}

// Assigning to db replaces the database that the script started with, so the task's input becomes
// Other.VQD. In.VQD exists already, hence In1.VQD. The folder in "x/Plan 1.Q" is dropped, but ".Q"
// counts as part of the title and stays.
TEST_F(ScriptTest, ClientNamesAndOpensDatabasesOfTheProject) {
  MakeDatabase("Other.VQD");
  ASSERT_OK(
      Run("set db = Client.OpenDatabase(\"Other\")\n"
          "Set task = db.TrendAnalysis\n"
          "task.Names Client.UniqueFileName(\"In.vqd\"), Client.UniqueFileName(\"x/Plan 1.Q\")"));
  EXPECT_EQ(input_, folder_.Path("Other.VQD"));
  EXPECT_THAT(calls_, ElementsAre("Names <" + folder_.Path("In1.VQD") + "> <" +
                                  folder_.Path("Plan 1.Q.VQD") + ">"));
}

TEST_F(ScriptTest, ReportedFilesLieInTheProjectAndAMissingDatabaseIsNamed) {
  // The reported name has a foreign folder and extension. Only its title counts, which leads to
  // Out MAPE.VQD in the project.
  ASSERT_OK(Run("Set task = db.TrendAnalysis\ntask.Report \"d\\Out MAPE.txt\""));
  EXPECT_THAT(files_, ElementsAre(folder_.Path("Out MAPE.VQD")));

  EXPECT_TRUE(Failed(Run("set db = Client.OpenDatabase(\"Out\")")));
  EXPECT_THAT(test::TakeErrorText(), HasSubstr("Out.VQD"));
}

}  // namespace
}  // namespace plover::host
