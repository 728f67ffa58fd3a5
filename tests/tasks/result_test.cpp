/*
 * Checks the result objects that tasks store: the collections they return, the bytes they save,
 * loading those bytes again, and extracting records into a new database. ResultTest::Run performs
 * a task and reads its stored result into result_, which the other helpers use, so it comes before
 * them. Holding compares a collection with text and returns its bytes, and ExpectStream joins such
 * parts into the complete saved form. Expected streams therefore list the parts in the order in
 * which they are saved, and each part is checked as readable text on the way.
 */
#include "analysis/audit_units.h"
#include "hostapi/data_collection.h"
#include "hostapi/database_services.h"
#include "platform/com/class_table.h"
#include "tests/support/bytes.h"
#include "tests/support/command.h"
#include "tests/support/german_locale.h"
#include "tests/tasks/task_fixture.h"
#include "trendanalysis/interfaces.h"

namespace plover::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// Whole numbers show their type, as "i" or "u".
std::string Show(const VARIANT& value) {
  // Anything else, such as a cell that was left unset, shows as "-". The type letter matters
  // because i4 and u4 have the same digits but are different kinds of value.
  if (const auto* figure = std::get_if<double>(&value)) return Rounded(*figure);
  if (const auto* number = std::get_if<int32_t>(&value)) return 'i' + std::to_string(*number);
  if (const auto* number = std::get_if<uint32_t>(&value)) return 'u' + std::to_string(*number);
  if (const auto* text = std::get_if<BSTR>(&value)) return Quote(text->ToUtf8());
  return "-";
}

// Each item in brackets.
std::string Show(IDataCollection& collection) {
  std::string shown;
  ComPtr<IDataItem> item;
  // Neither loop asks for a count: each index is tried until the call fails. A collection without
  // items gives an empty text.
  for (int32_t row = 0; Succeeded(collection.GetItem(row, &item)); ++row) {
    Names values;
    VARIANT value;
    for (int32_t i = 0; Succeeded(item->GetValue(i, &value)); ++i) values.push_back(Show(value));
    shown += '[' + Join(values, " ") + ']';
  }
  return shown;
}

class ResultTest : public TaskFixture {
 protected:
  void Run(const host::TaskKind& kind, const Settings& settings) {
    EXPECT_OK(TaskForAll(kind, settings)->Run());
    result_ = StoredResult();
  }

  ComPtr<IDataCollection> CollectionFrom(const Setting& getter) const {
    VARIANT answer;
    ComPtr<IDataCollection> collection;
    // Getters with an index or a unit name take it from the arguments of the setting, as in
    // {"GetObjectColl", 1}.
    EXPECT_OK(InvokeByName(*result_, getter.member, InvokeKind::kCall, getter.arguments, &answer));
    EXPECT_OK(ChangeType(answer, &collection));
    return collection;
  }

  // Expects a collection of the result to hold `items`, and returns its bytes.
  std::string Holding(const Setting& getter, std::string_view items) const {
    const ComPtr<IDataCollection> collection = CollectionFrom(getter);
    // The text returned here cannot match the saved bytes, so a missing collection fails the
    // comparison of the stream too and is not dereferenced.
    if (!collection) return "no collection";
    EXPECT_EQ(Show(*collection), items) << getter.member;
    return Saved(*collection);
  }
  // A unit is saved as its name followed by the bytes of its collection.
  std::string Unit(const char* key, std::string_view items) const {
    return Text(key) + Holding({"GetAuditUnitObjectColl", key}, items);
  }

  // Creates a new object of the same class as result_, which must therefore be set.
  ComPtr<IResults> EmptyResult() const {
    CLSID clsid;
    ComPtr<IResults> result;
    EXPECT_OK(As<IPersistStream>(result_)->GetClassID(&clsid));
    EXPECT_OK(CoCreateInstance(clsid, &result));
    return result;
  }

  // `own_part` follows the class version and the block that all results share.
  void ExpectStream(const std::string& own_part) const {
    // The id is that of the first result reported to the site, so this fits a test whose first run
    // made the result. The class version in front is left out of the body because it is treated
    // differently when loading.
    const std::string body = Text("3") + Text("1") + Dword(0) + Text("R") + Text("In.VQD") +
                             Text(site_.report().results.at(0).id) + own_part;
    EXPECT_EQ(Saved(*result_), Text("1") + body);

    const ComPtr<IResults> loaded = EmptyResult();
    // Any text is accepted as the version, and saving writes the object's own version again. A
    // stream that is one byte short has to be refused. Each load gets a new object, so nothing
    // left from an earlier one can hide an error.
    EXPECT_OK(Load(*loaded, Text("any version") + body));
    EXPECT_EQ(Saved(*loaded), Text("1") + body);
    EXPECT_TRUE(Failed(Load(*EmptyResult(), Text("1") + body.substr(0, body.size() - 1))));
  }

  // In the default input the condition matches one record, the first of unit B.
  HRESULT Extract(const BSTR& file, BOOL is_temp = 0) const {
    return As<IPloverTrendAnalysisResultCtrl>(result_)->ExtractRecord("Y = 10", file, is_temp);
  }

  // Calendar and clock value differ, so that exchanging them in the stream would show. The block
  // of bytes below repeats these settings and has to change together with them.
  const Settings axis_{{"TimeScale", 1},
                       {"CalendarValue", 3},
                       {"ClockValue", 2},
                       {"TimeScaleStartAndIncrement", 4, 2},
                       {"ForecastNumber", 3}};
  const std::string forecasts_and_scale_ = Dword(1) + Dword(1) + Dword(3) + Dword(2);
  ComPtr<IResults> result_;
};

Settings With(Settings settings, const Settings& more) {
  settings.insert(settings.end(), more.begin(), more.end());
  return settings;
}

TEST_F(ResultTest, TrendOverTheFile) {
  // Writing 1.00 gives Y two decimal places, and these are the Dword(2) after its name. The
  // Dword(0) after X says that no unit field was chosen, as the test per unit shows with 1 in the
  // same place.
  UseInput("Y,X\n1.00,5\n2,6\n4,7\n8,9\n");
  Run(kTrendTask, With(axis_, {{"RefField", "X"}}));
  ExpectStream(Holding({"GetForecastInfo"}, "[u2 u3]") +
               Holding({"TimeStartIncrementInfo"}, "[i4 u2]") + forecasts_and_scale_ + Text("Y") +
               Dword(2) + Text("X") + Dword(0) + Holding({"TrendLineInfo"}, "[-2 2.3 33.125]") +
               Holding({"ForecastsLineInfo"}, "[0 1]") + Holding({"RealDataColl"}, "[1 2 4 8]") +
               Holding({"RealDataInfo"}, "[1 8]") +
               Holding({"RefFieldsRealDataColl"}, "[5 6 7 9]"));
}

TEST_F(ResultTest, TrendPerUnit) {
  Run(kTrendTask, With(axis_, {kPerUnit, {"RefField", "X"}}));
  ExpectStream(Holding({"GetForecastInfo"}, "[u4 u3]") +
               Holding({"TimeStartIncrementInfo"}, "[i4 u2]") + forecasts_and_scale_ + Text("Y") +
               Dword(0) + Text("X") + Dword(1) + Text("UNIT") + Dword(1) +
               Holding({"AuditUnitNamesColl"}, R"(["A" "B"])") + Dword(2) +
               Unit("A", "[i1 0 2 0 2 0 i4 2 4 6 8 i4 1 2 3 4]") +
               Unit("B", "[i0 13 -3 13 -3 0 i4 10 7 4 1 i4 1 2 3 4]"));
  ComPtr<IDispatch> unknown;
  // Units are looked up by their exact name, so "a" does not find "A".
  EXPECT_STATUS(GetByName(*result_, "GetAuditUnitObjectColl", &unknown, {"a"}), E_UNEXPECTED);
}

TEST_F(ResultTest, TimeSeriesOverTheFile) {
  UseInput("Y\n1\n3\n2\n4\n2\n6\n3\n7\n");
  Run(kTimeSeriesTask, With(axis_, {{"SeasonalLength", 4}}));
  const auto mape = Get<double>(*result_, "MAPE");
  EXPECT_EQ(Rounded(mape), "4.856769");
  // The stream starts with season length, number of forecasts, start and increment. Of the
  // collections, 0 holds the original values and 1 a factor for each place in the season; the four
  // factors add up to 4. The error figure is saved as the plain bytes of the double, so it is
  // compared exactly, not as rounded above.
  ExpectStream(Dword(4) + Dword(3) + Dword(4) + Dword(2) + forecasts_and_scale_ + Text("Y") +
               Dword(0) + Dword(0) + Holding({"GetObjectColl", 0}, "[1 3 2 4 2 6 3 7]") +
               Holding({"GetObjectColl", 1}, "[0.546617 1.453494 0.745728 1.254161]") +
               Holding({"GetObjectColl", 2}, "[1.205236 0.486501 0.714286 0.619048]") +
               std::string(reinterpret_cast<const char*>(&mape), sizeof mape));
  // Periods start at quarter 4 and advance by two, so they alternate between 4 and 2. The first
  // forecast is the ninth period and falls on quarter 4 again.
  EXPECT_THAT(Records("Out PROGNOSE"),
              EndsWith("\nQuartal 4,3.052172\nQuartal 2,8.823071\nQuartal 4,4.889557\n"));
}

TEST_F(ResultTest, TimeSeriesPerUnit) {
  UseInput("UNIT,Y\nB,5\nA,1\nA,2\nA,1\nA,2\n");
  // Naming a unit sets the second flag after the unit field to 0, where a run over all units has
  // 1. Unit B is neither listed nor saved.
  Run(kTimeSeriesTask, With(axis_, {{"SeasonalLength", 2}, kPerUnit, {"AddAuditUnit", "A"}}));
  ExpectStream(Dword(2) + Dword(3) + Dword(4) + Dword(2) + forecasts_and_scale_ + Text("Y") +
               Dword(0) + Dword(1) + Text("UNIT") + Dword(0) +
               Holding({"GetObjectColl", 3}, R"(["A"])") + Dword(1) +
               Unit("A", "[i1 1.5 0 1 0.2 0 0.666667 1.333333 i4 1 2 1 2]"));

  ComPtr<IDispatch> unknown;
  EXPECT_STATUS(GetByName(*result_, "GetObjectColl", &unknown, {4}), E_UNEXPECTED);
  // The collections that it never made are saved as empty ones.
  EXPECT_OK(Load(*result_, Saved(*EmptyResult())));
  Holding({"GetObjectColl", 1}, "");
}

TEST_F(ResultTest, CorrelationOverTheFile) {
  UseInput("X,Y,Z\n1,1,7\n2,3,7\n3,2,7\n");
  Run(kCorrelationTask, {{"AddFieldForCorrelation", "Z"}});
  // Each item is one row of the matrix, without its first column and without the last row. Cells
  // below the diagonal stay unset and show as "-". Z is constant, and -2 marks a coefficient that
  // does not exist, since real ones lie between -1 and 1.
  ExpectStream(Text("In") + Holding({"GetCorrelationFieldNames"}, R"(["X"]["Y"]["Z"])") +
               Holding({"GetCorrelationValues"}, "[0.5 -2][- -2]") + Dword(0));
}

TEST_F(ResultTest, CorrelationPerUnit) {
  Run(kCorrelationTask,
      {kPerUnit, {"AddAuditUnit", "A"}, {"AddAuditUnit", "B"}, {"AddAuditUnit", "none"}});
  // Units are ordered by coefficient, not as they were named: "none" has no records and gets -2, B
  // falls as X rises and has -1, A has 1. The names follow the same order, so the two collections
  // can be read side by side.
  ExpectStream(Text("In") + Holding({"GetCorrelationFieldNames"}, R"(["X"]["Y"])") +
               Holding({"GetCorrelationValues"}, "[-2 -1 1]") + Dword(1) + Dword(0) +
               Holding({"GetAddAuditUnits"}, R"(["none" "B" "A"])"));
}

TEST_F(ResultTest, LoadingFillsTheCollectionsThatAResultIsBornWithAndReplacesOthers) {
  const struct {
    host::TaskKind kind;
    const char* unit_field;
    Setting getter;
    bool filled;
  } cases[] = {{kTrendTask, "", {"GetForecastInfo"}, true},
               {kTrendTask, "", {"RealDataColl"}, true},
               {kTrendTask, "UNIT", {"AuditUnitNamesColl"}, false},
               {kTimeSeriesTask, "", {"GetObjectColl", 0}, false},
               {kCorrelationTask, "", {"GetCorrelationValues"}, true},
               {kCorrelationTask, "UNIT", {"GetAddAuditUnits"}, true}};
  for (const auto& [kind, unit_field, getter, filled] : cases) {
    result_ = nullptr;
    UseInput(kTwoUnits);
    Run(kind, {{"AuditUnitField", unit_field}});
    const std::string bytes = Saved(*result_);
    result_ = EmptyResult();
    // This reference is taken before loading. If the object fills the collection that it was
    // created with, the reference shows the items afterwards. If it puts a new collection in its
    // place, the old one stays empty. Callers who keep a collection across a load depend on which
    // of the two happens.
    const ComPtr<IDataCollection> taken_before = CollectionFrom(getter);
    ASSERT_OK(Load(*result_, bytes));
    EXPECT_EQ(!Show(*taken_before).empty(), filled) << getter.member;
  }
}

TEST_F(ResultTest, NumericUnitsAreListedByNumber) {
  // The second key is 2^32 + 1. Cut to 32 bits it would be 1 and come before 9, and as text it
  // would also come before 9. The index i / 2 gives each key two records.
  const Names keys{"10", "4294967297", "9", "-20"};
  UseInput(Csv("UNIT,Y", 8, [&](int i) { return keys[i / 2] + ",1"; }));
  Run(kTrendTask, {kPerUnit});
  Holding({"AuditUnitNamesColl"}, R"(["-20" "9" "10" "4294967297"])");
}

TEST(UnitOrderTest, KeysWithTheSameNumberComeInReverse) {
  // Text without leading digits sorts below 9, and "9b" counts as 9. The input is in the order of
  // the text, so equal numbers come out turned round: xyz before abc, and 9b before 9.
  Names keys{"10", "9", "9b", "abc", "xyz"};
  SortUnitNamesByNumber(keys);
  EXPECT_THAT(keys, ElementsAre("xyz", "abc", "9b", "9", "10"));
}

TEST_F(ResultTest, UnitsAreStoredInTheOrderOfTheLocaleAndTheFirstOfANameStays) {
  const GermanLocale german;
  UseInput("UNIT,Y\nZ,1\nZ,2\nÄ,3\nÄ,4\n");
  Run(kTrendTask, {kPerUnit});
  const std::string first = "[i2 2 1 2 1 0 i2 3 4 i0]";
  const std::string bytes = Saved(*result_);
  // The list of names has Z first, but the units themselves are saved in the order of the German
  // locale, where Ä belongs with A.
  EXPECT_THAT(bytes, EndsWith(Holding({"AuditUnitNamesColl"}, R"(["Z" "Ä"])") + Dword(2) +
                              Unit("Ä", first) + Unit("Z", "[i0 0 1 0 1 0 i2 1 2 i0]")));

  // Renaming Z makes two units with the same name. The one that comes first in the stream is kept
  // and the second dropped, so the count falls from 2 to 1.
  ASSERT_OK(Load(*result_, ReplaceAll(bytes, Text("Z"), Text("Ä"))));
  EXPECT_THAT(Saved(*result_), EndsWith(Dword(1) + Unit("Ä", first)));
}

TEST_F(ResultTest, ALaterProcessShowsWhatTheRunShowed) {
  // The runs take place in other processes, so this one lets go of the database first.
  input_ = nullptr;
  const std::string setups[] = {
      "Set task = db.TrendAnalysis\ntask.TrendField \"Y\"\ntask.GenerateForecast = TRUE\n",
      "Set task = db.TimeSeriesAnalysisTask\ntask.TimeSeriesField \"Y\"\ntask.SeasonalLength = 2\n",
      "Set task = db.Correlation\n"
      "task.AddFieldForCorrelation \"X\"\ntask.AddFieldForCorrelation \"Y\"\n"};
  int runs = 0;
  for (const std::string& setup : setups) {
    for (const char* units : {"", "task.AuditUnitField = \"UNIT\"\n"}) {
      // All six results go into the same database, so each needs a name of its own.
      const std::string name = "Result " + std::to_string(++runs);
      const Outcome run =
          RunPlover({"run", PathOf("In"), "-"},
                    {.input = setup + units + "task.ResultName = " + Quote(name) + "\ntask.Run\n"});
      // Without this check, two equally empty outputs would pass the comparison below.
      EXPECT_THAT(run.out, HasSubstr(name)) << run.err;
      EXPECT_EQ(RunPlover({"results", PathOf("In"), name}).out, run.out);
    }
  }
}

TEST_F(ResultTest, ExtractRecordCompletesTheNameAndTellsTheSite) {
  // Without output databases from the run, the site later reports just the extracted files.
  Run(kTrendTask, {{"CreateAnyDB", 0}});
  const ScratchFolder working;
  host_.settings().working_folder = working.Path();
  ASSERT_OK(result_->SetClientSite(site_.object()));

  // A bare name goes to the working folder and gets the ending .VQD; the ".5" is not taken for an
  // ending. A full path that already ends in .vqd is left as it is, in lower case.
  EXPECT_OK(Extract("Bare 1.5"));
  EXPECT_OK(Extract(folder_.Path("lower.vqd")));
  EXPECT_OK(Extract(folder_.Path("Temp"), /*is_temp=*/1));
  host_.settings().run_mode = RunMode::kClient;
  EXPECT_OK(Extract("Queued"));

  EXPECT_EQ(Records("Temp"), "UNIT,Y,X\nB,10,1\n");
  EXPECT_THAT(working.Files(), ElementsAre("Bare 1.5.VQD", "Queued.VQD"));
  // The temporary file and the one made in client mode exist, but the site is not told about them.
  EXPECT_THAT(site_.report().files,
              ElementsAre(working.Path("Bare 1.5.VQD"), folder_.Path("lower.vqd")));
}

TEST_F(ResultTest, ExtractRecordThatCreatesNothingSaysSo) {
  Run(kTrendTask, {{"CreateAnyDB", 0}});
  ASSERT_OK(result_->SetClientSite(site_.object()));
  host_.settings().run_mode = RunMode::kClient;
  // A cancelled extraction returns S_FALSE and leaves the error code at 0, so it does not count as
  // a failure. The hook stays in place, yet the calls below still return their own errors.
  progress_->cancels = [] { return true; };
  EXPECT_STATUS(Extract("Cancelled"), S_FALSE);
  EXPECT_EQ(Get<int32_t>(*result_, "GetErrorCode"), 0);

  EXPECT_STATUS(Extract(BSTR()), TASK_E_NOOUTPUT);
  // The queue is needed because the host is in client mode. It is not restored, so the cases that
  // need it have to come before this line.
  ASSERT_OK(As<IDatabaseServices>(input_)->put_TaskPusher(nullptr));
  EXPECT_STATUS(Extract("No queue"), TASK_E_UNAVAILABLE);
  // A new result has no input database. The error is also kept in the object, where GetHResult
  // returns it.
  result_ = EmptyResult();
  EXPECT_STATUS(Extract("No input"), TASK_E_NOINPUT);
  EXPECT_EQ(Get<int32_t>(*result_, "GetHResult"), TASK_E_NOINPUT);

  EXPECT_THAT(folder_.Files(), ElementsAre("In.VQD"));
  EXPECT_THAT(site_.report().files, IsEmpty());
}

}  // namespace
}  // namespace plover::test
