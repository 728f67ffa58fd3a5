/*
 * Runs the trend, time series and correlation tasks on small imported files and compares the
 * databases they write with literal text. Most tests follow one path: UseInput replaces the input,
 * TaskForAll or TaskOnY builds a task from settings, Run writes the output, and Records, Fields or
 * Column read it back by title. The forecast tasks write up to three databases, "Out" with a row
 * for each input record, "Out PROGNOSE" with the forecasts and "Out MAPE" with the error figures,
 * while correlation writes one table. Figures are chosen so that they can be worked out by hand.
 */
#include <sstream>

#include "analysis/row_writer.h"
#include "tests/support/databases.h"
#include "tests/support/german_locale.h"
#include "tests/tasks/task_fixture.h"

namespace plover::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class OutputTest : public TaskFixture {
 protected:
  // Each as: name, type with length or decimals, "open" unless it is protected, description.
  Names Fields(const std::string& title) const {
    // A field that is neither date, character nor numeric keeps the "T" set first, which is how a
    // time field shows. The two later checks replace the letter, so their order does not matter. A
    // numeric field with one decimal place that is protected gives "Y_TREND N1: ...", an open one
    // without description "X N0 open: " with the blank at the end.
    Names fields;
    const auto database = OpenForTasks(PathOf(title));
    for (const clFieldDefinition& field : SchemaOf(database).Fields()) {
      std::string type = field.IsDate() ? "D" : "T";
      if (field.IsCharacter()) type = 'C' + std::to_string(field.length);
      if (field.IsNumeric()) type = 'N' + std::to_string(field.decimals);
      fields.push_back(field.name + ' ' + type + (field.is_protected ? ": " : " open: ") +
                       field.description);
    }
    return fields;
  }

  // The cells of one column, with a blank between them.
  std::string Column(const std::string& title, int column) const {
    // The first line holds the field names and is dropped at the end, so the export must have at
    // least that line. Cells are split at each comma without regard to quotes, so use this on
    // columns whose preceding cells contain none. Empty cells still count: "1,,3" gives an empty
    // text for column 1, which Join shows as two blanks in a row, or as a blank at either end.
    Names cells;
    std::istringstream lines(Records(title));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream row(line);
      cells.emplace_back();
      // Reads cells into the same string until the wanted one has replaced those before it.
      for (int i = 0; i <= column; ++i) std::getline(row, cells.back(), ',');
    }
    return Join(std::span(cells).subspan(1), " ");
  }

  // An import describes no field.
  void DescribeUnitField() {
    ChangeField(input_, "UNIT", [](clFieldDefinition& field) { field.description = "Filiale"; });
  }

  // Both tests that use these texts import Y with one decimal place, which the N1 entries match.
  // The MAPE field has two decimals all the same.
  const std::string period_ = "Periode C11: Periode der Zeitskala";
  const std::string actual_ = "Y_REFERENZ N1: Originaldaten";
  const std::string forecast_period_ = "PROGNOSE_PERIODE C11: Prognose Periode";
  const std::string forecast_ = "Y_PROGNOSE N1: Prognosewert";
  const std::string mape_ =
      "Y_MAPE N2: Mean Absolute Percentage Error (MAPE - Durchschn. Absolutprozentsatz Fehler)";
};

TEST_F(OutputTest, TrendFields) {
  UseInput("UNIT,Y,X\nNord,1.5,1\nNord,2,\n");
  DescribeUnitField();
  // X is added to the output by name and therefore comes before the fields that the task makes
  // itself. It stays open and keeps its empty cell in the second record, while an empty cell of Y
  // would be read as 0.
  const Task task = TaskForAll(kTrendTask, {kPerUnit});
  ASSERT_OK(static_cast<ISeriesCtrl&>(*task).AddFieldByName("X"));
  ASSERT_OK(task->Run());

  const std::string unit = "UNIT C4: Filiale";
  EXPECT_THAT(
      Fields("Out"),
      ElementsAre(
          "X N0 open: ", unit, period_, actual_, "Y_TREND N1: Daten auf der Trendlinie",
          "Y_GEGENTREND N1: Differenz zwischen dem Originalwert und dem Wert auf der Trendlinie",
          forecast_period_, forecast_));
  // The line through 1.5 and 2 rises by 0.5, so period 3 is forecast as 2.5. Forecasts fill the
  // rows of a unit from its first record on, hence the empty cells in the second row.
  EXPECT_THAT(Records("Out"), EndsWith("\n1,Nord,1,1.5,1.5,0,3,2.5\n,Nord,2,2,2,0,,\n"));
  EXPECT_THAT(Fields("Out PROGNOSE"), ElementsAre(unit, forecast_period_, forecast_));
  EXPECT_THAT(Fields("Out MAPE"),
              ElementsAre(unit, "Y_RICHTUNGSKOEFFIZIENT N8: Richtung der Trendlinie", mape_));
}

TEST_F(OutputTest, TimeSeriesFields) {
  UseInput("Y\n1.5\n2\n");
  ASSERT_OK(TaskForAll(kTimeSeriesTask)->Run());
  // The schema has one MAPE field in the middle of "Out" as well as in its own database, unlike
  // the trend, which keeps it out of "Out".
  EXPECT_THAT(Fields("Out"), ElementsAre(period_, actual_, "Y_AUSGLEICH N1: Angeglichene Werte",
                                         mape_, forecast_period_, forecast_));
  EXPECT_THAT(Fields("Out PROGNOSE"), ElementsAre(forecast_period_, forecast_));
  EXPECT_THAT(Fields("Out MAPE"), ElementsAre(mape_));
}

TEST_F(OutputTest, TrendForecastsFromTheFirstPeriodsOfTheFile) {
  UseInput("Y\n1\n2\n4\n8\n");
  // The arguments 2 and 3 ask for three forecasts from the first two periods. Those hold 1 and 2,
  // so the forecast line is y = x and gives 3, 4 and 5. The trend line uses all four values, with
  // slope 2.3 and intercept -2, and gives 0.3, 2.6, 4.9 and 7.2.
  ASSERT_OK(TaskForAll(kTrendTask, {{"GenerateForecasts", true, 2, 3}})->Run());
  EXPECT_EQ(Records("Out"),
            "Periode,Y_REFERENZ,Y_TREND,Y_GEGENTREND,PROGNOSE_PERIODE,Y_PROGNOSE\n"
            "1,1,0.3,0.7,3,3\n2,2,2.6,-0.6,4,4\n3,4,4.9,-0.9,5,5\n4,8,7.2,0.8,,\n");
  EXPECT_EQ(Records("Out PROGNOSE"), "PROGNOSE_PERIODE,Y_PROGNOSE\n3,3\n4,4\n5,5\n");
  // The relative errors are 0.7/1, 0.6/2, 0.9/4 and 0.8/8, together 1.325. Divided by four periods
  // and taken as a percentage that is 33.125.
  EXPECT_EQ(Records("Out MAPE"), "Y_RICHTUNGSKOEFFIZIENT,Y_MAPE\n2.3,33.125\n");
}

TEST_F(OutputTest, WithoutForecastsTheirFieldsAndRowsAreLeftOut) {
  // X keeps the record with the empty Y from being a blank line.
  UseInput("Y,X\n,1\n2,1\n4,1\n");
  ASSERT_OK(TaskForAll(kTrendTask, {{"GenerateForecast", 0}})->Run());
  EXPECT_EQ(Records("Out"), "Periode,Y_REFERENZ,Y_TREND,Y_GEGENTREND\n1,0,0,0\n2,2,2,0\n3,4,4,0\n");
  // The forecast database is still created, with its fields but no rows.
  EXPECT_EQ(Records("Out PROGNOSE"), "PROGNOSE_PERIODE,Y_PROGNOSE\n");
  // Periods 2 and 3 lie exactly on the line, so the whole sum of 3 * 3333.333333 = 10000 comes
  // from period 1, whose original value is 0. A zero original thus gives a large finite share and
  // no division by zero.
  EXPECT_THAT(Records("Out MAPE"), EndsWith("\n2,3333.333333\n"));
}

// Only a bound that was fixed on a longer file allows so many.
TEST_F(OutputTest, ForecastsThatOutnumberTheRecordsGetRowsOfTheirOwn) {
  const Task task = TaskForAll(kTrendTask, {{"GenerateForecasts", true, 2, 3}});
  // Validate has to come before the change of database, since it accepts three forecasts against
  // the longer input. The short file has two records, so the third forecast gets a row whose other
  // cells are empty.
  ASSERT_OK(task->Validate());
  ASSERT_OK(
      task->put_Database(OpenForTasks(MakeDatabase(folder_, "Short.VQD", "Y\n1\n2\n")).get()));
  ASSERT_OK(task->Run());
  EXPECT_THAT(Records("Out"), EndsWith("\n1,1,1,0,3,3\n2,2,2,0,4,4\n,,,,5,5\n"));
}

TEST_F(OutputTest, UnitsThatAlternateKeepTheirOwnPeriods) {
  ASSERT_OK(TaskForAll(kTrendTask, {kPerUnit, {"ForecastNumber", 2}})->Run());
  // "Out" keeps the order of the input, where B and A take turns, yet the periods count separately
  // for each unit. B falls by 3 from 10, so its periods 5 and 6 give -2 and -5. A rises by 2 and
  // gives 10 and 12. The other two databases list the units by key, A before B.
  EXPECT_THAT(Records("Out"), EndsWith("\nB,1,10,10,0,5,-2\nA,1,2,2,0,5,10\n"
                                       "B,2,7,7,0,6,-5\nA,2,4,4,0,6,12\n"
                                       "B,3,4,4,0,,\nA,3,6,6,0,,\n"
                                       "B,4,1,1,0,,\nA,4,8,8,0,,\n"));
  EXPECT_THAT(Records("Out PROGNOSE"), EndsWith("\nA,5,10\nA,6,12\nB,5,-2\nB,6,-5\n"));
  EXPECT_THAT(Records("Out MAPE"), EndsWith("\nA,2,0\nB,-3,0\n"));
}

TEST_F(OutputTest, TimeSeriesFollowsTheSeasonOfEachUnit) {
  // The unit "single" has one record, too few for a season of two. It is missing from all three
  // databases, and the run gives no warning about it.
  UseInput("UNIT,Y\nB,1\nA,30\nB,2\nA,10\nsingle,5\nB,1\nA,30\nB,2\nA,10\n");
  ASSERT_OK(
      TaskForAll(kTimeSeriesTask, {kPerUnit, {"SeasonalLength", 2}, {"ForecastNumber", 3}})->Run());
  // The match begins at the end of the header and so covers every row. B repeats 1 and 2, A
  // repeats 30 and 10, hence the three forecasts 1 2 1 and 30 10 30. The error figure stands in
  // the first row of each unit.
  EXPECT_THAT(Records("Out"), EndsWith("Y_PROGNOSE\nB,1,1,1,0,5,1\nA,1,30,30,0,5,30\n"
                                       "B,2,2,2,,6,2\nA,2,10,10,,6,10\n"
                                       "B,3,1,1,,7,1\nA,3,30,30,,7,30\n"
                                       "B,4,2,2,,,\nA,4,10,10,,,\n"));
  EXPECT_EQ(Column("Out PROGNOSE", 2), "30 10 30 1 2 1");
  EXPECT_EQ(Records("Out MAPE"), "UNIT,Y_MAPE\nA,0\nB,0\n");
  EXPECT_TRUE(host_.TakeWarnings().empty());
}

TEST_F(OutputTest, TheForecastCountIsCutOnceAndInTheFirstPassOnly) {
  for (const auto& kind : {kTrendTask, kTimeSeriesTask}) {
    UseInput("UNIT,Y\nA,1\nA,2\nA,3\nB,1\nB,2\nC,1\nC,2\nC,3\nC,4\n");
    ASSERT_OK(TaskForAll(kind, {kPerUnit, {"ForecastNumber", 4}})->Run());
    // Column 5 is the forecast period for both kinds of task. C has four records but shows the
    // three forecasts 5, 6 and 7 and an empty cell: the count went from 4 to 3 at A, with its
    // three records, and did not fall to 2 at B. The forecast database still gets four rows for
    // each unit.
    EXPECT_EQ(Column("Out", 5), "4 5 6 3 4 5 6 7 ");
    EXPECT_EQ(Column("Out PROGNOSE", 0), "A A A A B B B B C C C C");
  }
}

TEST_F(OutputTest, PeriodsAreLabelledOnEveryTimeScale) {
  // Cyclic units wrap after their highest label, which is itself shown: with scale 2 and unit 1,
  // 57 and 60 are followed by 63 - 60 = 3. In the fourth case 10 and 13 are followed by 16 - 13 =
  // 3. Scale 0 and the years count on without end, and days follow January, from 31 to 01.
  // Forecasts continue the sequence of the records.
  const struct {
    int scale, unit, start, increment;
    const char *periods, *forecasts;
  } cases[] = {
      {0, 0, 3, 2, "3 5 7 9", "11 13"},
      {1, 0, 30, 1, "30 31 01 02", "03 04"},
      {1, 1, 11, 1, "11 12 1 2", "3 4"},
      {1, 2, 10, 3, "10 13 3 6", "9 12"},
      {1, 3, 4, 1, "Quartal 4 Quartal 1 Quartal 2 Quartal 3", "Quartal 4 Quartal 1"},
      {1, 4, 1998, 2, "1998 2000 2002 2004", "2006 2008"},
      {2, 0, 23, 2, "23 1 3 5", "7 9"},
      {2, 1, 57, 3, "57 60 3 6", "9 12"},
      {2, 2, 55, 1, "55 56 57 58", "59 60"},
  };
  for (const auto& [scale, unit, start, increment, periods, forecasts] : cases) {
    // Limiting the run to unit A, with four records, makes each column show the sequence once. The
    // unit field takes column 0, so the labels are in column 1.
    const Settings axis{{"TimeScale", scale},
                        {scale == 1 ? "CalendarValue" : "ClockValue", unit},
                        {"TimeScaleStartAndIncrement", start, increment},
                        {"ForecastNumber", 2},
                        {"CreateMAPEDB", 0},
                        kPerUnit,
                        {"AddAuditUnit", "A"}};
    for (const auto& kind : {kTrendTask, kTimeSeriesTask}) {
      UseInput(kTwoUnits);
      ASSERT_OK(TaskForAll(kind, axis)->Run());
      EXPECT_EQ(Column("Out", 1), periods);
      EXPECT_EQ(Column("Out PROGNOSE", 1), forecasts);
    }
  }
}

TEST_F(OutputTest, TheUnitFieldKeepsItsType) {
  const struct {
    Names cells;  // two units of two records
    const char *field, *in_input_order, *in_key_order;
  } cases[] = {
      {{"12.9", "-3.7", "12.1", "-3"}, "UNIT N1: Filiale", "12 -3 12 -3", "-3 12"},
      {{"9", "4294967305", "9", "4294967305"},
       "UNIT N0: Filiale",
       "9 4294967305 9 4294967305",
       "4294967305 9"},
      {{"13:00:00", "01:01:01", "13:00:00", "01:01:01"},
       "UNIT T: Filiale",
       "13:00:00 01:01:01 13:00:00 01:01:01",
       "01:01:01 13:00:00"},
      {{"", "2005-03-01", "", "2005-03-01"},
       "UNIT D: Filiale",
       " 2005-03-01  2005-03-01",
       "2005-03-01 "},
  };
  for (const auto& unit : cases) {
    UseInput(Csv("UNIT,Y", 4, [&](int i) { return unit.cells[i] + ",1"; }));
    DescribeUnitField();
    ASSERT_OK(TaskForAll(kTrendTask, {kPerUnit})->Run());
    EXPECT_EQ(Fields("Out")[0], unit.field);
    EXPECT_EQ(Column("Out", 0), unit.in_input_order);
    EXPECT_EQ(Column("Out PROGNOSE", 0), unit.in_key_order);
    EXPECT_EQ(Column("Out MAPE", 0), unit.in_key_order);
  }
  // The input is still the one of the last case, with its description. The time series task keeps
  // the type of the unit field but leaves the description empty.
  ASSERT_OK(TaskForAll(kTimeSeriesTask, {kPerUnit, {"OutputDBName", "Series"}})->Run());
  EXPECT_EQ(Fields("Series")[0], "UNIT D: ");
}

TEST_F(OutputTest, AGermanLocaleNamesDatesItsWayAndChangesNoFigure) {
  const GermanLocale german;
  UseInput("UNIT,Y,X\n2005-03-01,1.5,1\n2005-03-01,2,2\n2005-01-03,1,1\n2005-01-03,1,2\n,1,1\n");
  // The unit is named in the German form, while the exported date and the decimal point stay as
  // they were.
  ASSERT_OK(TaskForAll(kTrendTask, {kPerUnit, {"AddAuditUnit", "01.03.2005"}})->Run());
  EXPECT_THAT(Records("Out MAPE"), EndsWith("Y_MAPE\n2005-03-01,0.5,0\n"));
  ASSERT_OK(TaskOnY(kCorrelationTask, {kPerUnit, {"OutputDBName", "Units"}})->Run());
  // Correlation puts the unit into a text, so here the date follows the locale, and an empty one
  // has a text of its own. Units without a coefficient come first: Y is constant on 03.01.2005,
  // and the empty date has one record.
  EXPECT_EQ(Records("Units"),
            "FELD_MIT_EINHEITEN,X\nY/03.01.2005,\nY/Invalid DateTime,\nY/01.03.2005,1\n");
}

TEST_F(OutputTest, NothingOverflowsAtTheRecordLimitWithTheLargestStep) {
  constexpr int kLimit = 65'536;
  UseInput(Csv("Y", kLimit, [](int i) { return std::to_string(2 * (i + 1)); }));
  const Task task = TaskOnY(kTrendTask, {{"CreateForecastDB", 1},
                                         {"OutputDBName", "Index"},
                                         {"GenerateForecasts", true, kLimit, kLimit},
                                         {"TimeScaleStartAndIncrement", kLimit, kLimit}});
  ASSERT_OK(task->Run());
  // Period n is labelled 65,536 * n. The last forecast is period 131,072, which gives 2^33, beyond
  // 32 bits. Y is twice the period, hence 262,144.
  EXPECT_THAT(ExportDatabase(PathOf("Index PROGNOSE")), EndsWith("\n8589934592,262144\n"));

  // 131,071 steps after the first of January 2005.
  Apply(*task, {{"OutputDBName", "Days"}, {"TimeScale", 1}, {"TimeScaleStartValue", 1}});
  ASSERT_OK(task->Run());
  EXPECT_THAT(ExportDatabase(PathOf("Days PROGNOSE")), EndsWith("\n06,262144\n"));

  Apply(*task, {{"CalendarValue", 4}, {"TimeScaleStartValue", 1900}});
  // With this step the upper end of the allowed range lies far below 1900 and does not fit 32
  // bits, so even the lowest year is refused.
  EXPECT_STATUS(task->Validate(), DISP_E_EXCEPTION);
  EXPECT_THAT(TakeErrorText(), HasSubstr("zwischen 1900 und -4294963297 "));
}

TEST_F(OutputTest, CorrelationMatrix) {
  // Y is large and varies little, the price never, and X is named twice.
  UseInput(Csv("X,Y,PRICE", 10, [](int i) {
    return std::to_string(i + 1) + ',' + std::to_string(100'000'010 - i) + ",19.99";
  }));
  ASSERT_OK(TaskForAll(kCorrelationTask,
                       {{"AddFieldForCorrelation", "PRICE"}, {"AddFieldForCorrelation", "X"}})
                ->Run());
  // The second X column is named X1 because field names must differ, while its row keeps the name
  // X. The first field is five characters long, as long as PRICE. Squares of Y are near 10^16,
  // where a double no longer holds each whole number, so a formula on raw squares could lose the
  // exact -1.
  EXPECT_THAT(Fields("Out"),
              ElementsAre("FELDER C5: Feldname", "X N3: Korrelation", "Y N3: Korrelation",
                          "PRICE N3: Korrelation", "X1 N3: Korrelation"));
  EXPECT_THAT(Records("Out"), EndsWith("\nX,1,-1,,1\nY,-1,1,,-1\nPRICE,,,,\nX,1,-1,,1\n"));
}

TEST_F(OutputTest, AFileWithoutRecordsHasNoCoefficients) {
  UseInput("X,Y\n");
  for (const char* name : {"X", "Y"}) {
    // Without any values to judge by, the fields are made numeric by hand so that the task can use
    // them.
    ChangeField(input_, name, [](clFieldDefinition& field) { field.type = RawDataType::kNumeric; });
  }
  ASSERT_OK(TaskForAll(kCorrelationTask)->Run());
  EXPECT_EQ(Records("Out"), "FELDER,X,Y\nX,,\nY,,\n");
}

TEST_F(OutputTest, CorrelationListsUnitsByCoefficient) {
  // The denominator of "flat" is 0.0000005, that of "slow" 0.000002.
  UseInput(
      "UNIT,X,Y\nNörd,1,1\nNörd,2,3\nNörd,3,2\nW,1,2\nW,2,1\nS,2,3\n"
      "flat,0,0\nflat,1,0.0000005\nslow,0,0\nslow,1,0.000002\n");
  ASSERT_OK(TaskForAll(kCorrelationTask, {kPerUnit})->Run());
  // The length 6 counts characters: "Y/Nörd" has six, though seven bytes in UTF-8.
  EXPECT_THAT(Fields("Out"), ElementsAre("FELD_MIT_EINHEITEN C6: Feldname mit Prüfungseinheit",
                                         "X N3: Korrelation"));
  // Units without a coefficient come first, then the rest from -1 up to 1. S has a single record,
  // and "flat" falls below the smallest denominator that is accepted, which lies between the two
  // values above.
  EXPECT_THAT(Records("Out"), EndsWith("X\nY/S,\nY/flat,\nY/W,-1\nY/Nörd,0.5\nY/slow,1\n"));
}

TEST_F(OutputTest, ARowWithAFailedCellIsNotAppended) {
  ComPtr<IStorage> storage;
  ComPtr<IComDatabase> output;
  ASSERT_OK(input_->CreateOutputDatabase(PathOf("Out"), &storage, &output));
  SchemaOf(output) = SchemaOf(input_);
  clDataFile* file = nullptr;
  std::unique_ptr<clDataRecord> record;
  ASSERT_OK(As<INativeDataAccess>(output)->GetDataFile(&file));
  ASSERT_OK(file->CreateRecord(&record));

  clRowWriter row(*file, *record, 1);
  row.Text("no number");
  row.Number(1);
  // The error of a cell is kept until Append, which returns it and adds no record. The number
  // written after the failed text does not clear it.
  EXPECT_STATUS(row.Append(), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(file->GetRecordCount(), 0U);
}

}  // namespace
}  // namespace plover::test
