/*
 * Checks how the trend, time series and correlation tasks judge their settings, mostly by calling
 * Validate and comparing its status and German text. A Step pairs settings with the expected
 * verdict; ExpectInTurn runs a table of steps and hands each one to ExpectVerdict. Further tests
 * cover default names, the record limit, data that cannot be read and the replacing of existing
 * files.
 */
#include "hostapi/ledgerbase/schema.h"
#include "tests/tasks/task_fixture.h"

namespace plover::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A failure with a text of the task, and what is changed on the way to it.
struct Step {
  Settings settings;
  std::string text;  // empty: the settings are valid
  HRESULT status = DISP_E_EXCEPTION;
};

// 1 + 251 + 4 = 256 characters, the most that is accepted. In UTF-8 the umlaut takes two bytes, so
// a limit that counted the 257 bytes would refuse this name.
const std::string kLongestName = "ä" + std::string(251, 'n') + ".VQD";

const Step kNothingToCreate{
    {{"CreateResult", 0}},
    "Sie müssen auswählen, ob ein Ergebnis oder eine Datei oder beides erstellt werden soll.",
    MakeHResult(0x800426C1)};
const Step kNoFileName{{{"CreateDB", 1}}, "Ungültiger Dateiname ", MakeHResult(0x80042377)};
// The name has 257 characters and a forbidden one too, so this verdict also shows that the length
// is checked before the characters.
const Step kNameTooLong{{{"OutputDBName", "?" + kLongestName}},
                        "Der Dateiname, inklusive des Pfades und der Dateinamenerweiterung, darf "
                        "nicht mehr als 256 Zeichen umfassen.",
                        MakeHResult(0x8004262A)};
// Reads kNoFileName, which must stay defined above it: constants of one file are initialised from
// top to bottom.
const Step kForbiddenCharacter{{{"OutputDBName", "a?b"}}, kNoFileName.text, kNoFileName.status};
const Step kValid{{{"OutputDBName", kLongestName}}, ""};

const std::string kUnitFieldMissing =
    "Die Datei enthält nicht das ausgewählte Feld mit den Prüfungseinheiten.";
const std::string kNoMatchingRecords =
    "Es sind keine Datensätze in der Datei vorhanden, die mit der (den) Prüfungseinheit(en) "
    "übereinstimmen.";

class ValidationTest : public TaskFixture {
 protected:
  // The units A, B and C have 8, 3 and 1 records.
  ValidationTest() {
    // Indexes 0 to 7 give A, 8 to 10 give B and 11 gives C. UNIT holds text, so it also serves as
    // the field that is not numeric.
    UseInput(Csv("UNIT,Y,X", 12, [](int i) { return std::string(1, "AAAAAAAABBBC"[i]) + ",1,2"; }));
  }

  static void ExpectVerdict(IAnalysisCtrl& task, const Step& step) {
    EXPECT_STATUS(task.Validate(), step.text.empty() ? S_OK : step.status) << step.text;
    if (step.text.empty()) return;
    EXPECT_EQ(TakeErrorText(), step.text);
    EXPECT_EQ(Get<int32_t>(task, "GetErrorCode"), 0);
  }

  // Each step has the settings of those before it, so a table that starts with everything wrong
  // shows the order of the checks.
  void ExpectInTurn(const host::TaskKind& kind, const std::vector<Step>& steps) {
    Settings settings;
    for (const Step& step : steps) {
      settings.insert(settings.end(), step.settings.begin(), step.settings.end());
      // A new task for each step, with all settings so far replayed in order: a later value
      // replaces an earlier one, added units and fields pile up, and no record bound is carried
      // over from the step before.
      ExpectVerdict(*NewTask(kind, settings), step);
    }
  }
};

TEST_F(ValidationTest, TrendChecksInItsOrder) {
  const std::string not_numeric = "Sie müssen ein numerisches Feld auswählen.";
  const std::string start =
      "Bei dem Startwert der Prognosen muss es sich um eine Ganzzahl zwischen 2 und 8 handeln.";
  const std::string count =
      "Bei der Anzahl der Prognosen muss es sich um eine Ganzzahl zwischen 1 und 8 handeln.";
  const std::string step = "Die Schrittgröße der Zeit muss zwischen 1 und 8 liegen.";
  // Key "a" finds no records, while field "y" is taken for Y: the second numeric complaint, with
  // its own status, is about RefField. Unit A sets the bound to 8, so a forecast start of 1 or 9
  // is refused and 8 passes. The last step adds a MAPE file, whose suffix makes the name of 256
  // characters too long.
  ExpectInTurn(
      kTrendTask,
      {{{{"AuditUnitField", "NONE"},
         {"TrendField", "UNIT"},
         {"RefField", "UNIT"},
         {"GenerateForecasts", true, 1, 0},
         {"TimeScaleStartAndIncrement", 9, 0}},
        "Die Datei enthält nicht das ausgewählte Feld für die Prüfungseinheit."},
       {{kPerUnit, {"AddAuditUnit", "a"}},
        "Es sind keine Datensätze in der (den) ausgewählten Prüfungseinheit(en) verfügbar."},
       {{{"AddAuditUnit", "C"}}, not_numeric},
       {{{"AddAuditUnit", "A"}, {"TrendField", "y"}}, not_numeric, MakeHResult(0x8004006C)},
       {{{"RefField", "X"}}, start},
       {{{"ForecastStartValue", 9}}, start},
       {{{"ForecastStartValue", 8}}, count},
       {{{"ForecastNumber", 0xFFFFFFFFU}}, count},
       {{{"ForecastNumber", 8}},
        "Der Startwert der Zeitskala ist ungültig. Es sollte sich um eine Ganzzahl zwischen 1 und "
        "8 handeln."},
       {{{"TimeScaleStartValue", 8}}, step},
       {{{"TimeScaleIncrement", 9}}, step},
       {{{"TimeScaleIncrement", 8}}, kNothingToCreate.text, kNothingToCreate.status},
       kNoFileName,
       kNameTooLong,
       kForbiddenCharacter,
       kValid,
       {{{"CreateMAPEDB", 1}}, kNameTooLong.text, kNameTooLong.status}});
}

TEST_F(ValidationTest, TimeSeriesChecksInItsOrder) {
  const std::string indivisible =
      "Die Länge der Saison ist ungültig. Die Datensatzanzahl einer Prüfungseinheit sollte durch "
      "diese teilbar sein.";
  // C alone counts as no records here, since units that are too small are ignored. Against the 8
  // records of A, a season of 0 or 3 does not fit, 8 divides them but would need 16, and 4 passes.
  // Switching the forecast off drops the check of its number, which stays 9. The MAPE step passes,
  // as only the main file name is checked.
  ExpectInTurn(
      kTimeSeriesTask,
      {{{{"AuditUnitField", "NONE"},
         {"SeasonalLength", 0},
         {"TimeSeriesField", "UNIT"},
         {"GenerateForecasts", true, 9},
         {"TimeScaleStartAndIncrement", 0, 9}},
        kUnitFieldMissing},
       {{kPerUnit, {"AddAuditUnit", "C"}}, kNoMatchingRecords},
       {{{"AddAuditUnit", "A"}}, indivisible},
       {{{"SeasonalLength", 3}}, indivisible},
       {{{"SeasonalLength", 8}},
        "Die Länge der Saison ist ungültig. Die Datensatzanzahl in einer Prüfungseinheit sollte "
        "zumindest das doppelte der Länge der Saison betragen."},
       {{{"SeasonalLength", 4}}, "Sie müssen ein numerisches Feld auswählen."},
       {{{"TimeSeriesField", "Y"}},
        "Die Anzahl der Prognosen ist zu groß. Es muss eine Ganzzahl zwischen 1 und 8 sein."},
       {{{"GenerateForecast", 0}},
        "Der Startwert der Zeit ist ungültig. Es sollte eine Ganzzahl zwischen 1 und 8 sein."},
       {{{"TimeScaleStartValue", 1}},
        "Die Schrittweite für die Zeit ist ungültig. Es sollte sich um eine Ganzzahl zwischen 1 "
        "und 8 handeln."},
       {{{"TimeScaleIncrement", 8}}, kNothingToCreate.text, kNothingToCreate.status},
       kNoFileName,
       kNameTooLong,
       kForbiddenCharacter,
       kValid,
       {{{"CreateMAPEDB", 1}}, ""}});
}

TEST_F(ValidationTest, CorrelationChecksInItsOrder) {
  const Setting x{"AddFieldForCorrelation", "X"};
  const Setting y{"AddFieldForCorrelation", "Y"};
  ExpectInTurn(kCorrelationTask,
               {{{{"AuditUnitField", "NONE"}}, kUnitFieldMissing},
                {{kPerUnit, {"AddAuditUnit", "C"}}, kNoMatchingRecords},
                {{{"AddAuditUnit", "B"}, {"AddFieldForCorrelation", "UNIT"}},
                 "Sie müssen zumindest zwei Felder auswählen, um den Vorgang auszuführen."},
                {{x, y}, "Sie müssen ein numerisches Feld auswählen"}});
  // Adding Y again counts as a third field. The unit field is still X by then, so the number of
  // fields is checked before the clash with the unit field, and both before the output choice.
  ExpectInTurn(
      kCorrelationTask,
      {{{x, y, {"AuditUnitField", "X"}, {"CreateResult", 0}},
        "Das Feld mit den Prüfungseinheiten darf nicht identisch mit dem ausgewählten Feld für die "
        "Korrelation sein."},
       {{y},
        "Wird ein Filter zugewiesen, können nur zwei Felder für die Korrelation ausgewählt "
        "werden."}});
  ExpectInTurn(
      kCorrelationTask,
      {{{x, y}, ""}, kNothingToCreate, kNoFileName, kNameTooLong, kForbiddenCharacter, kValid});

  const Task without_input = BareTask(kCorrelationTask);
  Apply(*without_input, {x, y, kPerUnit, {"AuditUnitField", ""}});
  ExpectVerdict(
      *without_input,
      {{}, "Um die Daten zu filtern, müssen Sie ein Feld mit Prüfungseinheiten auswählen."});
}

// A missing unit field gets a sentence of the task, but here the status is SCHEMA_E_NOFIELD and
// the text need only contain the name.
TEST_F(ValidationTest, AFieldThatIsMissingIsNamed) {
  const std::pair<host::TaskKind, const char*> cases[] = {
      {kTrendTask, "TrendField"},
      {kTrendTask, "RefField"},
      {kTimeSeriesTask, "TimeSeriesField"},
      {kCorrelationTask, "AddFieldForCorrelation"}};
  for (const auto& [kind, member] : cases) {
    EXPECT_STATUS(TaskOnY(kind, {{member, "NONE"}})->Validate(), SCHEMA_E_NOFIELD) << member;
    EXPECT_THAT(TakeErrorText(), HasSubstr("NONE"));
  }
}

TEST_F(ValidationTest, EachTimeUnitHasItsRangeOfStarts) {
  // With scale 0 the range runs up to the 12 records of the input; the others differ by unit.
  const struct {
    int scale, unit, first, last;
  } cases[] = {{0, 0, 1, 12},      {1, 0, 1, 31}, {1, 1, 1, 12}, {1, 2, 1, 13}, {1, 3, 1, 4},
               {1, 4, 1900, 3879}, {2, 0, 1, 24}, {2, 1, 1, 60}, {2, 2, 1, 60}};
  const Task task = TaskOnY(kTrendTask, {{"ResultName", "R"}, {"TimeScaleIncrement", 10}});
  for (const auto& [scale, unit, first, last] : cases) {
    Apply(*task, {{"TimeScale", scale}, {scale == 1 ? "CalendarValue" : "ClockValue", unit}});
    for (const int start : {first - 1, first, last, last + 1}) {
      Apply(*task, {{"TimeScaleStartValue", start}});
      EXPECT_EQ(task->Validate() == S_OK, start == first || start == last) << start;
    }
    // The last start tried was last + 1, so the text is about that refusal. The spaces around the
    // pair keep 1 and 12 from matching inside longer numbers.
    EXPECT_THAT(TakeErrorText(),
                HasSubstr(' ' + std::to_string(first) + " und " + std::to_string(last) + ' '));
  }
  // The scale is still 2 from the last case. Clock unit 3 accepts even a negative start.
  Apply(*task, {{"ClockValue", 3}, {"TimeScaleStartValue", -5}});
  EXPECT_OK(task->Validate());
}

TEST_F(ValidationTest, TheFirstValidationFixesTheRecordBound) {
  for (const auto& kind : {kTrendTask, kTimeSeriesTask}) {
    const Task task = TaskOnY(kind, {{"ResultName", "R"}, {"TimeScaleIncrement", 12}});
    EXPECT_OK(task->Validate());
    // The whole file gave a bound of 12. Counted anew, the longest unit would give 8, and the
    // increment of 12 would be refused.
    Apply(*task, {kPerUnit});
    EXPECT_OK(task->Validate());
  }
}

TEST_F(ValidationTest, AResultGetsTheDefaultNameOfItsTaskMadeUnique) {
  for (const auto& kind : {kTrendTask, kTimeSeriesTask, kCorrelationTask, kTrendTask}) {
    EXPECT_OK(TaskOnY(kind, {{"ResultName", ""}})->Run());
  }
  EXPECT_THAT(ResultNames(),
              ElementsAre("Trendanalyse", "Zeitreihen", "Korrelation", "Trendanalyse1"));
}

TEST_F(ValidationTest, TheRecordLimitCountsWhatIsAnalysed) {
  // The keys are the same in their lower 32 bits.
  const Setting large_unit{"AddAuditUnit", "4294967297"};
  const Setting small_unit{"AddAuditUnit", "1"};
  // 4294967297 is 2^32 + 1. Two records have key 1 and 65,536 have the large key, which is exactly
  // the limit. Keys cut to 32 bits would merge into one unit of 65,538 records, and the step with
  // the large unit alone would fail.
  UseInput(Csv("UNIT,Y,X", 65'538, [](int i) { return i < 2 ? "1,1,2" : "4294967297,1,2"; }));
  const std::string in_units =
      "Die Gesamtanzahl der Datensätze in der (den) ausgewählten Prüfungseinheit(en) überschreitet "
      "die Begrenzung von ";
  const Step series_steps[] = {
      {{},
       "Die Anzahl der Datensätze in der Eingabedatei überschreitet die Begrenzung von 65.536."},
      {{kPerUnit}, in_units + "65.536."},
      {{kPerUnit, large_unit}, ""},
      {{kPerUnit, large_unit, small_unit}, in_units + "65.536."}};
  for (const Step& step : series_steps) {
    ExpectVerdict(*TaskForAll(kTrendTask, step.settings), step);
    ExpectVerdict(*TaskForAll(kTimeSeriesTask, step.settings), step);
  }
  ExpectVerdict(*TaskOnY(kCorrelationTask), {{}, in_units + "65536."});
  EXPECT_OK(TaskOnY(kCorrelationTask, {kPerUnit})->Validate());

  // The trend looks at the limit first, the time series last, and neither after its dialog.
  ExpectVerdict(*NewTask(kTrendTask), series_steps[0]);
  ExpectVerdict(*TaskOnY(kTimeSeriesTask, kNoFileName.settings), kNoFileName);
  EXPECT_OK(TaskAfterDialog(kTrendTask, {{"TrendField", "Y"}, {"ResultName", "R"}})->Validate());
}

TEST_F(ValidationTest, RecordsThatCannotBeCountedDoNotPassTheLimit) {
  // Lets go of the open input before its file is changed. The new text has the same length, so the
  // other bytes keep their places.
  input_ = nullptr;
  folder_.Write("In.VQD", ReplaceAll(folder_.Read("In.VQD"), "AAAABBBC", "AAAABBBX"));
  ASSERT_OK(host_.OpenDatabase("In.VQD", &input_));
  const Task task = TaskForAll(kTrendTask);
  ASSERT_OK(task->Validate());  // reads no record, and leaves only the count to the next one
  // The bound is known by now, so it is the count for unit A that meets the changed data. Its
  // failure must come back as a status and not pass for a small count.
  Apply(*task, {kPerUnit, {"AddAuditUnit", "A"}});
  EXPECT_STATUS(task->Validate(), E_INVALIDDATA);
}

TEST_F(ValidationTest, AQuoteInAUnitStaysWithinTheCriteria) {
  const std::string unit = R"(A" .OR. UNIT = "B)";
  // Put into the criteria unchanged, the key would end the quoted text early and select B as well:
  // 65,537 records, above the limit. Matched as one key it selects 2.
  UseInput(Csv("UNIT,Y", 65'539, [&](int i) { return (i < 2 ? Quote(unit) : "B") + ",1"; }));
  EXPECT_OK(TaskForAll(kTrendTask, {kPerUnit, {"AddAuditUnit", unit}})->Validate());
}

TEST_F(ValidationTest, TrendAsksAboutTheFileThatWouldReallyBeReplaced) {
  const ScratchFolder elsewhere;
  const std::string given_name = elsewhere.Write("Out.txt", "not ours");
  folder_.Write("Out MAPE.VQD", "earlier");
  // Folder and extension of the given name do not count: the output goes beside the input, and the
  // MAPE file is the one that already exists there.
  const Task task = TaskForAll(kTrendTask, {{"OutputDBName", given_name}});

  EXPECT_STATUS(task->Run(), TASK_E_CANCELLED);
  EXPECT_EQ(Get<int32_t>(*task, "GetHResult"), TASK_E_CANCELLED);
  EXPECT_THAT(user_.questions,
              ElementsAre(PathOf("Out MAPE") +
                          "\r\nDiese Datei existiert bereits.\r\nBestehende Datei überschreiben?"));
  EXPECT_EQ(folder_.Read("Out MAPE.VQD"), "earlier");
  EXPECT_THAT(ResultNames(), IsEmpty());

  // Once the user agrees, Validate itself removes the old file, before any run; the file of the
  // given name stays as it was.
  user_.agrees = true;
  EXPECT_OK(task->Validate());
  EXPECT_THAT(folder_.Files(), ElementsAre("In.VQD"));
  EXPECT_EQ(elsewhere.Read("Out.txt"), "not ours");
}

}  // namespace
}  // namespace plover::test
