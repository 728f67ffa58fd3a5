/*
 * Checks what the tasks leave behind about their runs: the newest history entry in each database,
 * the scripts reported to the site and the warnings sent to the host. Expected texts are put
 * together from shared pieces of script and mostly compared whole, so blanks at line ends and
 * missing final line breaks count. A run may take several passes, each with its own output and
 * script. The last test closes the circle: it runs the recorded scripts again from the command
 * line and compares the data they produce with the first results.
 */
#include "host/database/databases.h"
#include "tests/support/bytes.h"
#include "tests/support/command.h"
#include "tests/support/databases.h"
#include "tests/tasks/task_fixture.h"

namespace plover::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// A comes twice and before B, which tells apart the tasks that keep the list as given from those
// that do not: the trend script adds A, B, A, the correlation script B, A.
const Settings kChosenUnits{
    kPerUnit, {"AddAuditUnit", "A"}, {"AddAuditUnit", "B"}, {"AddAuditUnit", "A"}};
const std::string kUnitLines = "task.AuditUnitField = \"UNIT\"\n";
const std::string kA = "task.AddAuditUnit \"A\"\n";
const std::string kB = "task.AddAuditUnit \"B\"\n";
const std::string kResultLines =
    "resultName = db.UniqueResultName(\"R\")\ntask.ResultName = resultName\ntask.PerformTask";
// Begins in the middle of a line. The tests put "dbName = task" or "dbName = Client" in front,
// depending on the task.
const std::string kOutputLines =
    ".UniqueFileName(\"Out\")\ntask.OutputDBName = dbName\ntask.PerformTask\n"
    "set db = Client.OpenDatabase(dbName)";

// The form in which the site gets a script: "a\nb" becomes "\n\ta\n\tb".
std::string Indented(const std::string& script) { return ReplaceAll('\n' + script, "\n", "\n\t"); }

class HistoryTest : public TaskFixture {
 protected:
  // Shows the newest entry only, and needs at least one. A line with a label ends in a line break,
  // as in "Trend Feld: Y"; one without is the script, which is added as it stands.
  std::string History(const std::string& title) const {
    std::vector<host::HistoryEntry> entries;
    EXPECT_OK(host::ReadHistory(*OpenForTasks(PathOf(title)), &entries));
    std::string history = entries.back().title + '\n';
    for (const auto& [label, text] : entries.back().lines) {
      history += label.empty() ? text : label + ": " + text + '\n';
    }
    return history;
  }
  std::string FileLines(const std::string& title) const {
    // The count of 8 holds for the input and for the outputs compared below, so other input data
    // needs another number here.
    return "Dateiname: " + PathOf(title) + "\nAnzahl Datensätze: 8\n";
  }

  // The warnings since the last call, all of which must be about the database `title`.
  Names Warnings(const std::string& title = "Out") {
    Names texts;
    for (const auto& [database, text] : host_.TakeWarnings()) {
      EXPECT_EQ(database, PathOf(title));
      texts.push_back(text);
    }
    return texts;
  }

  // Runs the last script that the command prints of a history, and returns what that prints.
  std::string Repeat(const std::string& title) const {
    const std::string history = RunPlover({"history", PathOf(title)}).out;
    // A script opens with a comment line such as "' Trendanalyse", so the last "\n' " marks the
    // start of the newest one. The "-" makes the command read it from its input.
    const Outcome run =
        RunPlover({"run", PathOf("In"), "-"}, {.input = history.substr(history.rfind("\n' "))});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    return run.out;
  }
};

TEST_F(HistoryTest, TrendOverTheFileWithAResultOnly) {
  // With a result name alone there is a single pass, so the site gets one script, the same as in
  // the history but for the indentation.
  ASSERT_OK(TaskOnY(kTrendTask, {{"ResultName", "R"}})->Run());
  const std::string script =
      "' Trendanalyse\nSet task = db.TrendAnalysis\ntask.TrendField \"Y\" \n"
      "task.GenerateForecasts FALSE, 0, 0\ntask.TimeScale = 0 \n"
      "task.TimeScaleStartAndIncrement 1, 1 \n" +
      kResultLines;
  EXPECT_EQ(History("In"),
            "Trendanalyse\n" + FileLines("In") + "Trend Feld: Y\nErgebnisname: R\n" + script);
  EXPECT_THAT(site_.report().scripts, ElementsAre(Indented(script)));
}

TEST_F(HistoryTest, TrendPerUnitWithEveryOutput) {
  const Task task = TaskForAll(kTrendTask, kChosenUnits);
  // The start of 2 given here returns only in the MAPE script; the other two carry 4 instead.
  Apply(*task, {{"RefField", "X"},
                {"GenerateForecasts", true, 2, 3},
                {"TimeScale", 1},
                {"CalendarValue", 1},
                {"TimeScaleStartAndIncrement", 11, 2}});
  ASSERT_OK(task->Run());

  // The start is the length of the last unit, but in a pass that writes no forecast.
  const struct {
    std::string suffix, flag, start;
  } passes[] = {{"", "CreateDB", "4"},
                {" PROGNOSE", "CreateForecastDB", "4"},
                {" MAPE", "CreateMAPEDB", "2"}};
  Names scripts;
  for (const auto& [suffix, flag, start] : passes) {
    // The three scripts differ only in the start and in the flag that names the output.
    const std::string script =
        "' Trendanalyse\nSet task = db.TrendAnalysis\ntask.TrendField \"Y\" \n"
        "task.RefField \"X\"\n" +
        kUnitLines + kA + kB + kA + "task.GenerateForecasts TRUE, " + start +
        ", 3\ntask.TimeScale = 1 \ntask.CalendarValue = 1 \n"
        "task.TimeScaleStartAndIncrement 11, 2 \ntask." +
        flag + " = TRUE \ndbName = task" + kOutputLines;
    EXPECT_EQ(History("Out" + suffix),
              "Trendanalyse" + suffix + '\n' + FileLines("Out" + suffix) +
                  "Trend Feld: Y\nAusgewähltes Prüfungsfeld: UNIT\n"
                  "Alle Prüfungseinheiten einschließen: Nein\nTrendanalyse von: " +
                  PathOf("In") + "\nPrognose Start: " + start +
                  "\nPrognosen: 3\nStartwert Zeit: 11\nSchrittgröße: 2\n" + script);
    scripts.push_back(Indented(script));
  }
  // Compares the order as well: the site must get the scripts in the order of the passes.
  EXPECT_EQ(site_.report().scripts, scripts);
}

TEST_F(HistoryTest, TimeSeries) {
  // No unit is named here, so the history says "Ja" to including all units, where the tests with
  // chosen units expect "Nein".
  ASSERT_OK(TaskForAll(kTimeSeriesTask, {kPerUnit,
                                         {"SeasonalLength", 2},
                                         {"ForecastNumber", 3},
                                         {"TimeScale", 2},
                                         {"ClockValue", 1},
                                         {"TimeScaleStartAndIncrement", 30, 4}})
                ->Run());
  const std::string units =
      "Ausgewähltes Prüffeld: UNIT\nAlle Prüfungseinheiten einschließen: Ja\n";
  // The seasonal length is expected twice, before the field and after the units, the second time
  // with a blank at the end.
  const std::string settings =
      "' Zeitreihen\nSet task = db.TimeSeriesAnalysisTask\ntask.SeasonalLength = 2\n"
      "task.TimeSeriesField \"Y\" \n" +
      kUnitLines +
      "task.SeasonalLength = 2 \ntask.GenerateForecasts TRUE, 3\ntask.TimeScale = 2 \n"
      "task.ClockValue = 1 \ntask.TimeScaleStartAndIncrement 30, 4 \n";
  // The entry in the input names the result but not the settings of the forecast; the one in the
  // output lists those and the source database.
  EXPECT_EQ(History("In"), "Zeitreihen\n" + FileLines("In") +
                               "Zeitreihen Feld: Y\nErgebnisname: R\n" + units + settings +
                               kResultLines);
  EXPECT_EQ(History("Out MAPE"),
            "Zeitreihen MAPE\n" + FileLines("Out MAPE") + "Zeitreihen Feld: Y\n" + units +
                "Zeitreihenanalysen von: " + PathOf("In") +
                "\nLänge der Saison: 2\nPrognose: 3\nStartwert Zeit: 30\nSchrittgröße: 4\n" +
                settings + "task.CreateMAPEDB = TRUE \ndbName = task" + kOutputLines);
}

TEST_F(HistoryTest, CorrelationListsItsUnitsAsTheResultDoes) {
  const Task task = TaskForAll(kCorrelationTask, kChosenUnits);
  ASSERT_OK(task->Run());
  // Of A, B, A the saved task keeps a count of 2, then B and A. The script below adds them in that
  // same order.
  EXPECT_THAT(Saved(*task), HasSubstr(Dword(2) + Text("B") + Text("A")));
  const std::string items =
      "Prüfungsfeld wählen: UNIT\nAlle Prüfungseinheiten einschließen: Nein\n"
      "Korrelations auf Felder: X, Y\n";
  const std::string settings =
      "' Korrelation\nSet task = db.Correlation\n"
      "task.AddFieldForCorrelation \"X\"\ntask.AddFieldForCorrelation \"Y\"\n" +
      kUnitLines + kB + kA;
  // This script ends in a line break, unlike the result scripts of the other two tasks.
  const std::string result_script = settings + kResultLines + '\n';
  EXPECT_EQ(History("In"),
            "Korrelation\n" + FileLines("In") + "Ergebnisname: R\n" + items + result_script);
  // Result and output have a script each here, and the one for the output switches the result off.
  // Only the result script goes to the site.
  EXPECT_EQ(History("Out"), "Korrelation\n" + FileLines("Out") + items + settings +
                                "task.CreateResult = FALSE\ndbName = Client" + kOutputLines);
  EXPECT_THAT(site_.report().scripts, ElementsAre(Indented(result_script)));
}

TEST_F(HistoryTest, ARunThatIsUndoneIsFollowedByTheRemovalOfItsResult) {
  // The file blocks the MAPE output. By then the result is already in the input database and has
  // to be taken out again, which the history shows as a second entry.
  folder_.Write("Out MAPE.VQD", "in the way");
  ASSERT_STATUS(TaskForAll(kTimeSeriesTask)->Run(), E_FILEEXISTS);
  // MatchesRegex has to match the whole output, so the removal must be the last entry.
  EXPECT_THAT(RunPlover({"history", PathOf("In")}).out,
              testing::MatchesRegex("==.* Zeitreihen\n.*==.* Result removed\nResult name: R\n\n"));
}

TEST_F(HistoryTest, AwayFromTheDesktopTheScriptStillNamesTheBareTitle) {
  host_.settings().run_mode = RunMode::kServer;
  ASSERT_OK(TaskForAll(kTrendTask)->Run());
  // The expected lines contain the title "Out" without a folder.
  EXPECT_THAT(History("Out MAPE"), HasSubstr(kOutputLines));
}

TEST_F(HistoryTest, WarningsGoOutOnceAndOnlyWithAnOutput) {
  // Each warning has its cause here: A has 2 records and B has 3, so the units differ in length; 3
  // forecasts are more than the 2 records of A; and both hold a negative value.
  UseInput("UNIT,Y\nA,-1\nA,2\nB,-1\nB,2\nB,3\nC,1\n");
  Settings settings = kChosenUnits;
  // No record belongs to this unit. Its "%1" must come out as it stands, not be filled in as a
  // placeholder.
  settings.insert(settings.end(), {{"AddAuditUnit", "none %1"}, {"ForecastNumber", 3}});
  const std::string skipped = "Es ist kein Datensatz in der Einheit none %1 vorhanden.";

  const Task series = TaskForAll(kTimeSeriesTask, settings);
  ASSERT_OK(series->Run());
  EXPECT_THAT(
      Warnings(),
      ElementsAre("Nicht alle Prüfungseinheiten enthalten die gleiche Anzahl an Datensätzen.",
                  "Die Anzahl der Prognosen ist größer als die Anzahl der Datensätzen. Die "
                  "Ausgabedatei kann nur die Prognosen entsprechend der Anzahl der Datensätze "
                  "enthalten.",
                  "Die Quelldaten enthalten negative Werte. Methodische Problemlösungen wurden "
                  "angewandt, um diesen Fall zu lösen.",
                  skipped));
  // The same settings without an output: the causes remain, but no warning may come.
  Apply(*series, {{"CreateAnyDB", 0}});
  ASSERT_OK(series->Run());
  EXPECT_THAT(Warnings(), IsEmpty());

  // C does have one record, yet the trend is expected to report it just like the unit that has
  // none.
  settings.insert(settings.end(), {{"AddAuditUnit", "C"}, {"OutputDBName", "Trend"}});
  ASSERT_OK(TaskForAll(kTrendTask, settings)->Run());
  EXPECT_THAT(Warnings("Trend"),
              ElementsAre("Die Anzahl der Prognosen kann nicht größer sein als die Anzahl der "
                          "Datensätze in dem ausgewählten Feld für die Prüfungseinheiten.",
                          "Es ist kein Datensatz in der Einheit C vorhanden.", skipped));
}

TEST_F(HistoryTest, EveryRecordedScriptRepeatsItsPassWhateverTheNames) {
  const std::string unit = "A\"\r\ntask.AddAuditUnit \"B\t\x1b\u009b";
  // The apostrophe after the line break is followed by "&", not a blank, so the title does not
  // look like the script heading that `Repeat` searches for.
  const std::string title = "Stand 1.5\n'&";
  for (const auto& kind : host::kTaskKinds) {
    SCOPED_TRACE(kind.name);
    // The records must bear the odd name too, or the chosen unit would be empty.
    UseInput(ReplaceAll(kTwoUnits, "A,", Quote(unit) + ','));
    ASSERT_OK(TaskForAll(kind, {kPerUnit,
                                {"AddAuditUnit", unit},
                                {"ResultName", "R\"\n"},
                                {"OutputDBName", title + ".VQD"}})
                  ->Run());
    // The number of passes depends on the task: three for a trend with each output, one for a
    // correlation.
    const size_t passes = site_.report().scripts.size();
    EXPECT_THAT(
        site_.report().scripts.front(),
        HasSubstr(R"("A""" & Chr(13) & "" & Chr(10) & "task.AddAuditUnit ""B" & Chr(9) & "")"
                  R"( & Chr(27) & "" & Chr(155) & "")"));
    // Lets go of the database while the commands work on its file; it is opened again below to see
    // the names they have added.
    input_ = nullptr;

    const char* suffixes[] = {"", " PROGNOSE", " MAPE"};
    for (size_t pass = 0; pass < passes; ++pass) {
      // The title is taken, so each repeated pass gets the next number: "1", then "2 PROGNOSE",
      // then "3 MAPE".
      const std::string repeated = title + std::to_string(pass + 1) + suffixes[pass];
      EXPECT_THAT(Repeat(title + suffixes[pass]), StartsWith("Created "));
      EXPECT_EQ(ExportDatabase(PathOf(repeated)), ExportDatabase(PathOf(title + suffixes[pass])));
    }

    // The first line holds the name of the result.
    const auto figures = [](const std::string& shown) { return shown.substr(shown.find('\n')); };
    // Repeating the script in the input adds a second result, whose figures must equal those of
    // the first.
    EXPECT_EQ(figures(Repeat("In")), figures(RunPlover({"results", PathOf("In"), "R\"\n"}).out));
    input_ = OpenForTasks(PathOf("In"));
    // The first name was taken, so the repeated script got it with a 1 at the end.
    EXPECT_THAT(ResultNames(), ElementsAre("R\"\n", "R\"\n1"));
  }
}

}  // namespace
}  // namespace plover::test
