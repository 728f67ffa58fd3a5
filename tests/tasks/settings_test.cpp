/*
 * Checks how tasks keep their settings: the bytes they save and load, the settings that change
 * others, and the choice of a free file name. Expected streams are put together from `Text` and
 * `Dword` pieces and compared with what `Saved` returns. `ExpectStream` also loads the same bytes
 * into a fresh task and saves them again, so that both directions are held to one layout. The
 * order of the settings in a list matters, since they are applied one after the other.
 */
#include "tests/support/bytes.h"
#include "tests/support/databases.h"
#include "tests/tasks/task_fixture.h"

namespace plover::test {
namespace {

std::string Dwords(std::initializer_list<uint32_t> values) {
  std::string bytes;
  for (const uint32_t value : values) bytes += Dword(value);
  return bytes;
}

// Fills the place of a text that has not been set.
const std::string kNull = Dword(0);
const Settings kUnits{kPerUnit, {"AddAuditUnit", "Süd"}, {"AddAuditUnit", ""}};
// The count comes first, then the units in the order in which they were added.
const std::string kUnitList = Dword(2) + Text("Süd") + Text("");

class SettingsTest : public TaskFixture {
 protected:
  // The stream of a task with the chosen units `kUnits`, and what loading makes of it.
  static void ExpectStream(const host::TaskKind& kind, IAnalysisCtrl& task,
                           const std::string& expected) {
    Apply(task, kUnits);
    EXPECT_EQ(Saved(task), expected);
    const Task loaded = BareTask(kind);
    EXPECT_OK(Load(*loaded, expected));
    EXPECT_EQ(Saved(*loaded), expected);

    // A stream that does not begin with "1" is accepted but changes nothing.
    EXPECT_OK(Load(*loaded, Text("2") + Text("of another version")));
    EXPECT_EQ(Saved(*loaded), expected);
    // One byte less is enough to fail the load, wherever the last value of the stream lies.
    EXPECT_STATUS(Load(*BareTask(kind), expected.substr(0, expected.size() - 1)), DISP_E_EXCEPTION);
    EXPECT_NE(TakeErrorText(), "");
  }

  // The main output copies the field X. Every number differs from its neighbours.
  Task SeriesTask(const host::TaskKind& kind, const Settings& settings) {
    Task task = TaskOnY(kind, {{"OutputDBName", "Out"},
                               {"ResultName", "R"},
                               {"TimeScale", 1},
                               {"CalendarValue", 3},
                               {"ClockValue", 2},
                               {"TimeScaleStartAndIncrement", 8, 9}});
    Apply(*task, settings);
    EXPECT_OK(static_cast<ISeriesCtrl&>(*task).AddFieldByName("X"));
    return task;
  }
  // The start that both series streams share. The numbers at its end are `TimeScale`,
  // `CalendarValue` and `ClockValue` as `SeriesTask` sets them.
  std::string SeriesHead() const {
    return Text("1") + Text(PathOf("In")) + Text("Out") + Text("R") + Text("Y") + Dwords({1, 3, 2});
  }
  // Follows the head directly in a time series stream. In a trend stream the text of `RefField`
  // stands between them.
  const std::string units_and_fields_ =
      Dword(1) + Text("UNIT") + Dword(0) + kUnitList + Dwords({1, 2}) + Text("X");
};

TEST_F(SettingsTest, NewTasksSaveTheirDefaults) {
  const std::string names = Text("1") + kNull + kNull + kNull;
  EXPECT_EQ(Saved(*BareTask(kTrendTask)),
            names + kNull + Dwords({0, 0, 0}) + kNull + Dwords({0, 0, 0, 2, 1, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(Saved(*BareTask(kTimeSeriesTask)),
            names + kNull + Dwords({0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(Saved(*BareTask(kCorrelationTask)), names + Dwords({0, 0, 0, 1, 0}));
}

TEST_F(SettingsTest, TrendStream) {
  const Task task = SeriesTask(
      kTrendTask, {{"RefField", "X"}, {"GenerateForecasts", true, 5, 3}, {"CreateForecastDB", 7}});
  // The numbers begin with the three arguments of `GenerateForecasts`, then start 8 and increment
  // 9. The 7 given for `CreateForecastDB` is stored as 1.
  ExpectStream(kTrendTask, *task,
               SeriesHead() + Text("X") + units_and_fields_ + Dwords({1, 5, 3, 8, 9, 1, 0, 1, 0}));
}

TEST_F(SettingsTest, TimeSeriesStream) {
  const Task task =
      SeriesTask(kTimeSeriesTask,
                 {{"SeasonalLength", 12}, {"GenerateForecasts", true, 3}, {"CreateForecastDB", 5}});
  // Unlike the trend task, this one keeps the number given for `CreateForecastDB`: 5 stays 5.
  ExpectStream(kTimeSeriesTask, *task,
               SeriesHead() + units_and_fields_ + Dwords({12, 1, 3, 8, 9, 1, 0, 5, 0}));
}

TEST_F(SettingsTest, CorrelationStream) {
  // A correlation stores the result name before the output name, the reverse of the series tasks.
  const Task task = TaskForAll(kCorrelationTask, {{"CreateResult", 0}});
  ExpectStream(kCorrelationTask, *task,
               Text("1") + Text(PathOf("In")) + Text("R") + Text("Out") + Dword(2) + Text("X") +
                   Text("Y") + Dwords({1, 0}) + Text("UNIT") + kUnitList + Dwords({0, 0, 1}));
}

TEST_F(SettingsTest, LoadingAppendsToTheUnitsOfASeriesTaskOnly) {
  for (const auto& kind : host::kTaskKinds) {
    const Task task = TaskOnY(kind, kUnits);
    const std::string once = Saved(*task);
    // Drops the four bytes of the count from each copy and puts both lists behind a single count:
    // 2 + 2 = 4. The correlation replaces its units instead, so its stream stays the same.
    const std::string twice = Dword(4) + kUnitList.substr(4) + kUnitList.substr(4);
    EXPECT_OK(Load(*task, once));
    EXPECT_EQ(Saved(*task),
              kind.name == kCorrelationTask.name ? once : ReplaceAll(once, kUnitList, twice));
  }
}

TEST_F(SettingsTest, ANumberThatIsCutShortFailsTheLoad) {
  // Ends just before `TimeScale`. Three of its four bytes follow, and the property must keep its 0
  // rather than take a part of the number.
  const std::string up_to_scale = Text("1") + kNull + kNull + kNull + kNull;
  const Task task = BareTask(kTrendTask);
  EXPECT_TRUE(Failed(Load(*task, up_to_scale + Dword(2).substr(0, 3))));
  EXPECT_EQ(Get<int32_t>(*task, "TimeScale"), 0);
}

TEST_F(SettingsTest, CorrelationRefusesStoredSettingsWithoutAnyUnit) {
  const Task task = BareTask(kCorrelationTask);
  // The first of the last four numbers is the count of units, here zero. Loading does not mind;
  // `Validate` refuses it.
  EXPECT_OK(Load(*task, Text("1") + kNull + kNull + kNull + Dword(2) + Text("X") + Text("Y") +
                            Dwords({1, 0}) + Text("UNIT") + Dwords({0, 0, 1, 0})));
  EXPECT_STATUS(task->Validate(), DISP_E_EXCEPTION);
  EXPECT_EQ(TakeErrorText(), "Die Prüfungseinheit wurde nicht ausgewählt.");
}

TEST_F(SettingsTest, EveryOutputKeepsTheTaskThatMadeIt) {
  const Task task = TaskForAll(kTrendTask);
  ASSERT_OK(task->Run());
  for (const char* title : {"Out", "Out PROGNOSE", "Out MAPE"}) {
    ComPtr<IStorage> root;
    ComPtr<IStream> stream;
    ComPtr<IUnknown> kept;
    // The task lies in a stream of the output's top storage. It is loaded as a new object, and
    // equal bytes mean that all saved settings came along.
    ASSERT_OK(OpenForTasks(PathOf(title))->GetTopStorage(&root));
    ASSERT_OK(root->OpenStream("Oops2", StorageAccess::kRead, &stream));
    ASSERT_OK(OleLoadFromStream(*stream, &kept));
    EXPECT_EQ(Saved(*kept), Saved(*task));
  }
}

TEST_F(SettingsTest, SomeSettingsImplyOthers) {
  // The last setting wins: `CreateResult` 0 followed by the name "R" reads 1. A suffix is cut from
  // the output name only if its file is to be created: "O PROGNOSE MAPE" becomes "O" with all
  // outputs on, but "O PROGNOSE" with the MAPE file alone.
  const struct {
    host::TaskKind kind;
    Settings settings;
    const char* property;
    const char* value;
  } cases[] = {
      {kTrendTask, {{"GenerateForecast", 7}}, "GenerateForecast", "1"},
      {kTrendTask, {{"CreateAnyDB", 7}}, "CreateAnyDB", "1"},
      {kTrendTask, {{"CreateAnyDB", 1}, {"CreateMAPEDB", 0}}, "CreateAnyDB", "0"},
      {kTrendTask, {{"CreateResult", 0}, {"ResultName", ""}}, "CreateResult", "0"},
      {kTrendTask, {{"CreateResult", 0}, {"ResultName", "R"}}, "CreateResult", "1"},
      {kTrendTask, {{"ResultName", std::string("R\0est", 5)}}, "ResultName", "R"},
      {kTrendTask, {{"OutputDBName", "O"}}, "CreateDB", "0"},
      {kCorrelationTask, {{"OutputDBName", "O"}}, "CreateDB", "1"},
      {kCorrelationTask, {{"OutputDBName", ""}}, "CreateDB", "0"},
      {kCorrelationTask, {{"OutputDBName", "O MAPE.VQD"}}, "OutputDBName", "O MAPE.VQD"},
      {kTrendTask, {{"CreateAnyDB", 1}, {"OutputDBName", "O PROGNOSE MAPE"}}, "OutputDBName", "O"},
      {kTimeSeriesTask,
       {{"CreateMAPEDB", 1}, {"OutputDBName", "O PROGNOSE MAPE"}},
       "OutputDBName",
       "O PROGNOSE"},
  };
  for (const auto& [kind, settings, property, value] : cases) {
    EXPECT_EQ(Get<BSTR>(*NewTask(kind, settings), property), value) << property;
  }
  // Once the dialog counts as shown, the suffix stays in the name.
  const Task task = TaskAfterDialog(kTrendTask, {{"CreateAnyDB", 1}, {"OutputDBName", "O MAPE"}});
  EXPECT_EQ(Get<BSTR>(*task, "OutputDBName"), "O MAPE");
}

TEST_F(SettingsTest, UniqueFileNameKeepsTheUsersNameAndAvoidsTheCompanions) {
  for (const char* title : {"Umsatz2024", "Trendanalyse7", "Trendanalyse8 MAPE", "A PROGNOSE"}) {
    folder_.Write(std::string(title) + ".VQD", "");
  }
  // "Trendanalyse7" is taken and "Trendanalyse8" has a companion file, so the answer is 9.
  // "Umsatz2024" is not counted up but gets a 1 appended. "A" itself is free, yet "A PROGNOSE"
  // exists, hence "A1". A free name comes back unchanged, however long its number.
  const std::pair<const char*, const char*> cases[] = {
      {"Jahresumsatzanalyse", "Jahresumsatzanalyse"},
      {"Trendanalyse7b", "Trendanalyse7b"},
      {"Trendanalyse99999999999", "Trendanalyse99999999999"},
      {"Trendanalyse7", "Trendanalyse9"},
      {"Umsatz2024", "Umsatz20241"},
      {"A", "A1"},
      {"Stand 1.5", "Stand 1.5"}};
  for (const auto& [wanted, title] : cases) {
    EXPECT_EQ(Get<BSTR>(*NewTask(kTrendTask), "UniqueFileName", {wanted}), PathOf(title));
  }

  // The answer carries the suffix of a file to be created, with PROGNOSE going before MAPE. After
  // the dialog it is the bare title, without folder or suffix.
  const auto unique = [](const Task& task) { return Get<BSTR>(*task, "UniqueFileName", {"A"}); };
  const Setting mape{"CreateMAPEDB", 1};
  EXPECT_EQ(unique(NewTask(kTimeSeriesTask, {mape})), PathOf("A1 MAPE"));
  EXPECT_EQ(unique(NewTask(kTrendTask, {mape, {"CreateForecastDB", 1}})), PathOf("A1 PROGNOSE"));
  EXPECT_EQ(unique(TaskAfterDialog(kTrendTask, {mape})), "A1");
}

}  // namespace
}  // namespace plover::test
