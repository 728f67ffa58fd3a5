/*
 * Runs the command-line program as a separate process and checks its exit code, standard output
 * and standard error. Most tests import a small CSV file into In.VQD in a scratch folder, feed a
 * script through standard input and look at the printed text or the files left behind. Each call
 * is a new process, so whatever a later call shows must have come from disk. Exit code 2 stands
 * for wrong usage, 1 for a failure and 130 for an interrupt.
 */
#include "tests/support/command.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <thread>

#include "hostapi/history.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/databases.h"
#include "tests/support/german_locale.h"
#include "tests/support/status.h"

namespace plover::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The figures are chosen so that results can be checked by hand. Aue has 2, 4, 6, 8 in UMSATZ, a
// line with intercept 0 and slope 2, and exactly twice its KOSTEN, hence a correlation of 1. One
// KOSTEN cell of Ulm is empty, which the import has to report.
constexpr char kSales[] =
    "ORT,UMSATZ,KOSTEN\n"
    "Ulm,10,1\nUlm,20,2.5\nUlm,10,\nUlm,20,3\n"
    "Aue,2,1\nAue,4,2\nAue,6,3\nAue,8,4\n";

// Like the two scripts below, it only creates and sets up the task. The names and the call that
// runs it come from kPerform, which must be appended.
constexpr char kTrend[] =
    "Set task = db.TrendAnalysis\ntask.TrendField \"UMSATZ\"\ntask.AuditUnitField = \"ORT\"\n"
    "task.GenerateForecasts TRUE, 2, 2\ntask.CreateAnyDB = TRUE\n";
constexpr char kTimeSeries[] =
    "Set task = db.TimeSeriesAnalysisTask\ntask.TimeSeriesField \"UMSATZ\"\n"
    "task.SeasonalLength = 2\ntask.GenerateForecasts TRUE, 2\ntask.CreateAnyDB = TRUE\n";
constexpr char kCorrelation[] =
    "Set task = db.Correlation\ntask.AddFieldForCorrelation \"UMSATZ\"\n"
    "task.AddFieldForCorrelation \"KOSTEN\"\ntask.AuditUnitField = \"ORT\"\n";
constexpr char kPerform[] =
    "task.ResultName = \"R\"\ntask.OutputDBName = \"Out\"\ntask.PerformTask\n";

// Each test has its own scratch folder, which is also the working folder of the processes, so
// plain names such as In.VQD need no path.
class CommandTest : public testing::Test {
 protected:
  Outcome Plover(std::vector<std::string> arguments, std::string input = {}) const {
    return RunPlover(std::move(arguments), {.input = std::move(input), .folder = folder_.Path()});
  }

  // Needs a folder without In.VQD, because the import refuses an existing database. A test that
  // imports repeatedly must remove the file first.
  Outcome Import(const std::string& csv = kSales) const {
    folder_.Write("in.csv", csv);
    return Plover({"import", "in.csv", "In.VQD"});
  }

  // The "-" makes the program read the script from standard input. The settings must end with a
  // line break, or their last line would run into kPerform.
  Outcome Perform(const std::string& settings) const {
    return Plover({"run", "In.VQD", "-"}, settings + kPerform);
  }

  // From its comment line to the end of the entry.
  std::string ScriptInHistoryOf(const std::string& database) const {
    // Searches from the end, so the script of the latest entry is found. The result begins with
    // the line break before the comment, and is empty if the history has no such line.
    const std::string history = Plover({"history", database}).out;
    const size_t start = history.rfind("\n' ");
    return start == std::string::npos ? "" : history.substr(start);
  }

  ScratchFolder folder_;
};

// Covers no command, an unknown one, too few or too many arguments and an unknown task. Help that
// was asked for goes to standard output with code 0, whereas the usage text after a mistake goes
// to standard error.
TEST_F(CommandTest, WrongUsageExitsWithTwo) {
  const std::vector<std::string> cases[] = {
      {}, {"analyse"}, {"import", "only.csv"}, {"export", "a", "b"}, {"setup", "median", "In.VQD"}};
  for (const auto& arguments : cases) {
    EXPECT_THAT(Plover(arguments), FieldsAre(2, "", HasSubstr("Usage:")));
  }
  EXPECT_THAT(Plover({"run", "--help"}), FieldsAre(0, HasSubstr("SCRIPT"), ""));
}

// The export must equal the imported text exactly, with 2.5 and the empty cell intact, although a
// German locale is set that would write a decimal comma.
TEST_F(CommandTest, ImportReportsTheFieldsAndExportGivesThemBack) {
  const GermanLocale german;
  EXPECT_THAT(Import(),
              FieldsAre(0, AllOf(HasSubstr("8 records"), ContainsRegex("KOSTEN +numeric +1 ")),
                        HasSubstr("KOSTEN has 1 empty cell")));
  EXPECT_THAT(Plover({"export", "In.VQD"}), FieldsAre(0, kSales, ""));
}

TEST_F(CommandTest, ImportWarnsOfALoneColumnWhoseDecimalMarkMaySeparateThousands) {
  // A warning is due only if the column stands alone, is numeric and has exactly three digits
  // after every mark, as in 1.010. The value 1.5 settles that the mark is a decimal one, "none"
  // keeps the column from being numeric, and a second column also rules the warning out.
  const std::pair<const char*, const char*> cases[] = {
      {"A\n980\n1.010\n1.025\n", "plover: warning: in A, \"\\.\" was read as the decimal .*"},
      {"A\n1,234\n980\n", "plover: warning: in A, \",\" was read as the decimal .*"},
      {"A\n980\n", ""},
      {"A\n1.010\n1.5\n1.025\n", ""},
      {"A\n1.010\nnone\n", ""},
      {"A,B\n1.010,1\n", ""}};
  for (const auto& [csv, warning] : cases) {
    // Without this, every import after the first would fail on the existing file.
    std::filesystem::remove(folder_.Path("In.VQD"));
    // The pattern must match the whole of standard error, so an empty one demands that nothing was
    // printed.
    EXPECT_THAT(Import(csv), FieldsAre(0, testing::_, testing::MatchesRegex(warning))) << csv;
  }
}

TEST_F(CommandTest, AFailureIsOneMessageThatNamesItsCause) {
  Import();
  folder_.Write("bad.script", "\ntask.X \"open");
  folder_.Write("field.script",
                "Set task = db.TrendAnalysis\ntask.TrendField \"FEHLT\"\n" + std::string(kPerform));
  // Taken before the failing commands and compared at the end, so that none of them may leave a
  // file behind or remove one.
  const std::vector<std::string> files = folder_.Files();
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"import", "in.csv", "In.VQD"}, "In.VQD"},
      {{"export", "Missing.VQD"}, "Missing.VQD"},
      {{"export", "missing/../In.VQD"}, "missing/../In.VQD"},
      {{"history", "in.csv"}, "in.csv"},
      {{"results", "In.VQD", "Keines"}, "Keines"},
      {{"run", "Missing.VQD", "-"}, "Missing.VQD"},
      {{"run", "In.VQD", "missing.script"}, "missing.script: cannot read"},
      {{"run", "In.VQD", "."}, "cannot read"},
      {{"run", "In.VQD", "bad.script"}, "bad.script: line 2: "},
      {{"run", "In.VQD", "field.script"}, "field.script: line 5: task.PerformTask: "},
      {{"setup", "trend", "In.VQD"}, "no display"}};
  for (const auto& [arguments, cause] : cases) {
    // The pattern allows a single line break at the end, which holds the message to one line.
    EXPECT_THAT(
        Plover(arguments),
        FieldsAre(1, "", AllOf(testing::MatchesRegex("plover: [^\n]*\n"), HasSubstr(cause))));
  }
  EXPECT_EQ(folder_.Files(), files);
}

TEST_F(CommandTest, OutputThatCannotBeWrittenIsAFailure) {
  Import();
  // The order matters: the run stores the result R although its printout fails, and the results
  // command after it needs R to have something to print.
  const std::vector<std::string> cases[] = {
      {"export", "In.VQD"}, {"run", "In.VQD", "-"}, {"results", "In.VQD", "R"}, {"tasks"}};
  for (const auto& arguments : cases) {
    // On Linux every write to /dev/full fails for lack of space.
    EXPECT_THAT(RunPlover(arguments, {.input = std::string(kTrend) + kPerform,
                                      .output_file = "/dev/full",
                                      .folder = folder_.Path()}),
                FieldsAre(1, "", HasSubstr("cannot write to standard output")));
  }
}

// The parameter is a pair of a script without its final part and a pattern that the printed result
// must contain.
class EachTaskTest : public CommandTest,
                     public testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The second values are regular expressions, so " +" stands for one or more spaces between the
// columns. The tests are named by index, since a script makes no valid test name.
INSTANTIATE_TEST_SUITE_P(, EachTaskTest,
                         testing::Values(std::pair(kTrend, "Aue +4 +0.0000 +2.0000 +0.00\n"),
                                         std::pair(kTimeSeries, "Seasonal indices"),
                                         std::pair(kCorrelation, "Aue +1.000\n")),
                         [](const auto& info) { return std::to_string(info.index); });

// The result is read back from In.VQD by a new process and must equal the end of what the run
// itself printed.
TEST_P(EachTaskTest, ALaterProcessShowsTheResultThatTheRunPrinted) {
  Import();
  const Outcome run = Perform(GetParam().first);
  ASSERT_THAT(run, FieldsAre(0, StartsWith("Created " + folder_.Path("Out.VQD\n")), ""));
  EXPECT_THAT(Plover({"results", "In.VQD"}), FieldsAre(0, "R\n", ""));
  const Outcome shown = Plover({"results", "In.VQD", "R"});
  EXPECT_THAT(shown, FieldsAre(0, ContainsRegex(GetParam().second), ""));
  EXPECT_THAT(run.out, EndsWith(shown.out));
}

// Each database in the folder must hold a script that runs again as it stands. The replays take
// free names and overwrite nothing, so the first one adds the result R1 beside R.
TEST_P(EachTaskTest, EveryScriptCutFromAHistoryRuns) {
  Import();
  ASSERT_EQ(Perform(GetParam().first).exit_code, 0);
  // The folder is listed once before the loop, so databases made by the replays are not visited.
  for (const std::string& file : folder_.Files()) {
    if (!file.ends_with(".VQD")) continue;
    const std::string script = ScriptInHistoryOf(file);
    ASSERT_THAT(script, HasSubstr("task.PerformTask")) << file;
    EXPECT_THAT(Plover({"run", "In.VQD", "-"}, script), FieldsAre(0, testing::Ne(""), ""))
        << script;
  }
  EXPECT_THAT(Plover({"results", "In.VQD"}).out, StartsWith("R\nR1\n"));
}

// Through the link the path means real/In.VQD. Shortening "link/.." as mere text would lead to the
// In.VQD in the scratch folder itself, so the test looks for the result and the output under
// "real".
TEST_F(CommandTest, TwoDotsBehindALinkLeadToTheParentOfItsTarget) {
  Import();
  std::filesystem::create_directories(folder_.Path("real/sub"));
  std::filesystem::create_directory_symlink("real/sub", folder_.Path("link"));
  std::filesystem::copy(folder_.Path("In.VQD"), folder_.Path("real/In.VQD"));
  EXPECT_EQ(Plover({"run", "link/../In.VQD", "-"}, std::string(kTrend) + kPerform).exit_code, 0);
  EXPECT_EQ(Plover({"results", "real/In.VQD"}).out, "R\n");
  EXPECT_TRUE(FileExists(folder_.Path("real/Out.VQD")));
}

// The name holds escape, carriage return, delete and U+009B, which can steer a terminal. Export
// has to return the data unchanged, while every other command must print none of these characters
// raw.
TEST_F(CommandTest, OnlyExportPassesOnControlCharacters) {
  const std::string name = "a\x1b\r\x7f\u009b";
  const std::string csv = ReplaceAll(kSales, "Ulm", Quote(name));
  Import(csv);
  EXPECT_EQ(Plover({"export", "In.VQD"}).out, csv);

  // Each @ is replaced by the quoted name. The unit formed with "& 2" is in no record, which
  // brings about the warning.
  const std::string run =
      ReplaceAll(std::string(kTrend) +
                     "task.AddAuditUnit @\ntask.AddAuditUnit @ & 2\ntask.ResultName = @\n"
                     "task.OutputDBName = @\ntask.PerformTask\n",
                 "@", Quote(name));
  // A braced list is evaluated from left to right, so the second run finds the output of the
  // first, and the last two commands show what the first run stored.
  const Outcome outcomes[] = {Plover({"run", "In.VQD", "-"}, run),  // with a warning
                              Plover({"run", "In.VQD", "-"}, run),  // asks about the output
                              Plover({"run", "In.VQD", "-"}, "a.b 1 " + Quote(name)),
                              Plover({"run", "In.VQD", "-"}, "\x1b"),
                              Plover({"import", "in.csv", name}),
                              Plover({"results", "In.VQD"}),
                              Plover({"history", "In.VQD"})};
  ASSERT_EQ(outcomes[0].exit_code, 0);
  for (const Outcome& outcome : outcomes) {
    // U+009B stands outside the brackets because it takes two bytes in UTF-8, and a bracket would
    // match either byte alone.
    EXPECT_THAT(outcome.out + outcome.err, testing::Not(ContainsRegex("[\x1b\r\x7f]|\u009b")));
  }
}

TEST_F(CommandTest, AScriptThatWasRecordedWithARawControlCharacterCanStillBeCutOut) {
  Import();
  {
    // The inner block releases the database before the program opens the same file.
    const ComPtr<IComDatabase> database = OpenForTasks(folder_.Path("In.VQD"));
    ComPtr<IHistoryEntry> entry;
    ASSERT_OK(OpenHistoryEntry(&entry, *database, "Old"));
    ASSERT_OK(entry->AddText("' Old\n\ttask.AddAuditUnit \"a\x1b\""));
    ASSERT_OK(As<IPersistStorage>(database)->Save());
  }
  // The raw escape character comes out as Chr(27) joined to the text around it, so the script
  // keeps its meaning and can be read back.
  EXPECT_EQ(ScriptInHistoryOf("In.VQD"), "\n' Old\n\ttask.AddAuditUnit \"a\" & Chr(27) & \"\"\n\n");
}

// The outputs named by the task lie beside the input in "a|b", while "./Part" leads to the working
// folder. The bar in the folder name must come through unchanged. The files of the run are listed
// before its result, and the one made by ExtractRecord afterwards is reported at the end.
TEST_F(CommandTest, CreatedNamesTheFilesWhereTheyAre) {
  Import();
  std::filesystem::create_directory(folder_.Path("a|b"));
  std::filesystem::copy(folder_.Path("In.VQD"), folder_.Path("a|b/In.VQD"));
  const Outcome run = Plover({"run", "a|b/In.VQD", "-"}, kTrend + std::string(R"(
      task.CreateForecastDB = FALSE
      task.OutputDBName = task.UniqueFileName("Out")
      task.ResultName = "R"
      task.PerformTask
      Set result = task.GetResultDataObject
      result.AttachDatabase task.Database
      result.SetClientSite task.GetClientSite
      result.ExtractRecord "UMSATZ = 10", "./Part", FALSE)"));
  EXPECT_THAT(run.out, StartsWith("Created " + folder_.Path("a|b/Out.VQD") + "\nCreated " +
                                  folder_.Path("a|b/Out MAPE.VQD") + "\n\n"));
  EXPECT_THAT(run.out, EndsWith("\nCreated " + folder_.Path("Part.VQD") + '\n'));
}

TEST_F(CommandTest, WarningsGoToStandardError) {
  // Hof gets a single record, too little for a trend line, so it draws the warning while Ulm is
  // still evaluated.
  Import(std::string(kSales) + "Hof,1,1\n");
  EXPECT_THAT(
      Perform(std::string(kTrend) + "task.AddAuditUnit \"Hof\"\ntask.AddAuditUnit \"Ulm\"\n"),
      FieldsAre(0, HasSubstr("Ulm"), ContainsRegex("warning: .*Einheit Hof")));
}

// The script arrives through standard input, so there is no terminal on which to ask. The run must
// fail and leave the old content untouched.
TEST_F(CommandTest, WithoutATerminalNoFileIsOverwritten) {
  Import();
  folder_.Write("Out.VQD", "precious");
  EXPECT_THAT(Perform(kTrend), FieldsAre(1, "", HasSubstr("not allowed to overwrite")));
  EXPECT_EQ(folder_.Read("Out.VQD"), "precious");
}

// The script runs the task again and again, so the signal cannot come too late.
TEST_F(CommandTest, CtrlCLeavesOnlyFinishedRuns) {
  // The many records make each run long enough for the signal to arrive in the middle of one.
  std::string csv = "ORT,UMSATZ,KOSTEN\n";
  for (int i = 0; i < 50'000; ++i) csv += "Ulm," + std::to_string(i) + ",1\n";
  Import(csv);
  std::string script;
  for (int i = 0; i < 2000; ++i) {
    // A new file name for each run keeps the script from stopping at an existing output.
    script += kCorrelation + ReplaceAll(kPerform, "\"Out\"", "Client.UniqueFileName(\"Out\")");
  }
  PloverProcess process({"run", "In.VQD", "-"}, {.input = script, .folder = folder_.Path()});
  // Waits about 30 seconds at most. Out1.VQD belongs to the second run, so once it exists the
  // first has finished and there is something to keep.
  for (int waited = 0; waited < 30'000 && !FileExists(folder_.Path("Out1.VQD")); ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  process.Signal(SIGINT);
  // 130 is 128 plus 2, the number of SIGINT, as shells report it.
  EXPECT_EQ(process.Wait().exit_code, 130);

  ptrdiff_t outputs = 0;
  for (const std::string& file : folder_.Files()) {
    if (!file.starts_with("Out")) continue;
    // A half-written output would fail to export. The count below then requires exactly one stored
    // result for each output, so an interrupted run may leave neither.
    EXPECT_EQ(Plover({"export", file}).exit_code, 0) << file;
    ++outputs;
  }
  EXPECT_EQ(std::ranges::count(Plover({"results", "In.VQD"}).out, '\n'), outputs);
}

// Checks the short name with its title, and the menu path with the position of each level in
// brackets.
TEST_F(CommandTest, TasksListsNamesAndMenuPlaces) {
  EXPECT_THAT(Plover({"tasks"}),
              FieldsAre(0,
                        AllOf(ContainsRegex("trend +Trendanalyse "), ContainsRegex("series +Zeitr"),
                              HasSubstr("Analyse (40) > Ergänzende Statistikmethoden... (80) > "
                                        "Korrelation (10)\n")),
                        ""));
}

}  // namespace
}  // namespace plover::test
