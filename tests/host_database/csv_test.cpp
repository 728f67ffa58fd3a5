/*
 * Checks the import of CSV text into a database and its export back to text. RoundTrip does both
 * and compares text with text, while Import keeps the report and the status for closer inspection.
 * Accepted input differs in separators, number and date forms, and exports in one uniform form.
 * Faulty input must name its line and leave no database behind.
 */
#include "host/database/csv.h"

#include <sstream>

#include "hostapi/status.h"
#include "tests/host_database/fixture.h"
#include "tests/support/german_locale.h"

namespace plover::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class CsvTest : public testing::Test {
 protected:
  // Writes the text to in.csv and imports it to path_. An existing output is refused, so a test
  // that imports repeatedly has to delete the database in between.
  HRESULT Import(std::string_view csv, const host::CancelCheck& cancelled = {}) {
    return host::ImportCsv(folder_.Write("in.csv", csv), path_, &report_, cancelled);
  }

  static std::string RoundTrip(std::string_view csv) {
    // A folder of its own for each call lets loops reuse the name a.VQD.
    const ScratchFolder folder;
    return ExportDatabase(MakeDatabase(folder, "a.VQD", csv));
  }

  ScratchFolder folder_;
  std::string path_ = folder_.Path("a.VQD");
  host::ImportReport report_;
};

TEST_F(CsvTest, EveryValueSurvivesInAnyLocale) {
  // A decimal comma in the locale must not reach the numbers in the file. 0.30000000000000004
  // comes back whole only if 17 digits are written. In a file with one column an empty cell is
  // written as a pair of quotes, which keeps it apart from a blank line.
  const GermanLocale german;
  for (const std::string csv : {
           "TEXT,AMOUNT,DAY,TIME\n"
           "\"a,b\",0.30000000000000004,2024-02-29,00:00:00\n"
           "\"say \"\"hi\"\"\",-123456789012345,0001-01-01,9999:59:59\n"
           "\"two\r\nlines\",0,,\n"
           " Größe; ,,9999-12-31,08:15:00\n"
           ",,,\n",
           "ONLY\n\"\"\n1.5\n\"\"\n\"\"\n",
           "ONLY\n\"1,5\"\na;b\n",
           "HEADER,ALONE\n",
       }) {
    EXPECT_EQ(RoundTrip(csv), csv);
  }
}

TEST_F(CsvTest, RowsSurviveWhereverTheBufferEnds) {
  std::string rows;
  std::string expected;
  // Each row takes 17 bytes and holds two-byte letters, a doubled quote, a quoted line break and a
  // CRLF. The headers grow from 5 to 23 bytes, which shifts the rows through 19 positions. So a
  // buffer of fixed size ends at each byte of a row at some point.
  for (int i = 0; i < 16'000; ++i) {
    rows += "\"ä\"\"\n\",ö,1.25\r\n";
    expected += "\"ä\"\"\n\",ö,1.25\n";
  }
  for (std::string header = "A,B,C"; header.size() < 24; header += 'C') {
    EXPECT_TRUE(RoundTrip(header + "\r\n" + rows) == header + '\n' + expected) << header;
  }
  // A single cell of a million letters tests a row that may not fit into one buffer.
  const std::string long_row = "A\n" + std::string(1'000'000, 'x') + "\ny\n";
  EXPECT_TRUE(RoundTrip(long_row) == long_row);
}

TEST_F(CsvTest, ReadsTheDialects) {
  // The separator is taken from the header outside quotes, and with semicolons a comma can be the
  // decimal sign. Characters that a field name may not have become underscores, a leading digit
  // gets one in front, and A after a becomes A1, as case does not count. Blank lines between the
  // rows of a single column are empty records, while those at the end are dropped.
  const std::pair<const char*, const char*> cases[] = {
      {"\xEF\xBB\xBF\"A\",B\r\n1.50,x\r\n2,5\" disk", "A,B\n1.5,x\n2,\"5\"\" disk\"\n"},
      {"A;B;C\n-1,5;31.12.2023;7:05:00\n", "A,B,C\n-1.5,2023-12-31,07:05:00\n"},
      {"A;B\n1.234;a,b\n", "A,B\n1.234,\"a,b\"\n"},
      {"net, EUR;B\n1,5;2\n", "net__EUR,B\n1.5,2\n"},
      {"a;b,c\n1.5,2\n", "a_b,c\n1.5,2\n"},
      {"\"a;b\",c\n1.5,2\n", "a_b,c\n1.5,2\n"},
      {"A\n3\n\n\n1,5\n\r\n\n", "A\n3\n\"\"\n\"\"\n1.5\n"},
      {"A,B\n 1 , x \n\n\n", "A,B\n1, x \n"},
      {"2023,,Größe €,a,A\n", "_2023,_,Größe__,a,A1\n"},
  };
  for (const auto& [csv, exported] : cases) EXPECT_EQ(RoundTrip(csv), exported);
}

TEST_F(CsvTest, FindsTheTypeOfAColumn) {
  using enum OrdoDataType;
  const struct {
    const char* cells;
    OrdoDataType type;
    uint32_t decimals = 0;
  } cases[] = {
      {"1\n\n-0.125\n+.5", kNumeric, 3},
      {"999999999999999", kNumeric},
      {"1e+05\n1.5E-3", kNumeric, 4},
      {"2024-01-31\n\n29.02.2024", kDate},
      {"0:00:01\n100:00:00", kTime},
      {"1\n007", kCharacter},
      {"1234567890123456", kCharacter},
      {"12E3", kCharacter},
      {"1e+999", kCharacter},
      {"1e-999", kCharacter},
      {"1e+5x", kCharacter},
      {"inf", kCharacter},
      {"-", kCharacter},
      {"1.", kCharacter},
      {"2023-02-29", kCharacter},
      {"1.5\n2024-01-31", kCharacter},
      {"12:60:00", kCharacter},
      {"\n", kCharacter},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.cells);
    ASSERT_OK(Import("A\n"s + each.cells));
    EXPECT_EQ(report_.fields[0].definition.OrdoType(), each.type);
    EXPECT_EQ(report_.fields[0].definition.decimals, each.decimals);
    // The next import would otherwise fail because the file exists.
    ASSERT_OK(host::DeleteDatabase(path_));
  }
}

TEST_F(CsvTest, ReportsWhatItFound) {
  ASSERT_OK(Import("NAME,AMOUNT\nÄÖÜ,\nab,1\n,\n"));
  EXPECT_EQ(report_.records, 3u);
  // The length counts characters: ÄÖÜ has 3, though it takes 6 bytes in UTF-8.
  EXPECT_EQ(report_.fields[0].definition.length, 3u);
  EXPECT_EQ(report_.fields[1].empty_cells, 2u);
  EXPECT_THAT(folder_.Files(), ElementsAre("a.VQD", "in.csv"));
}

TEST_F(CsvTest, AFaultNamesItsLineAndLeavesNoFile) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "line 1: the header is missing"},
      {"A,B\n\"x\ny\",1\n2\n", "line 4: the row has 1 cell, the header 2"},
      {"A\nx,y\n", "line 2: the row has 2 cells"},
      {"A,B\n1,2\n\n3,4\n", "line 3: the line is empty"},
      {"A,B\n1,\"open\n2,3\n", "line 2: a quote is not closed"},
      {"A,B\n1,\"" + std::string(5 << 20, '\n'), "line 2: a quote is not closed"},
      {"A,B\n\"a\"b,1\n", "line 2: a quote is not closed, or text follows"},
      {"A,B\n1,\"x\n\xE4\"\n", "line 3: the text is not valid UTF-8"},
      {"A,B\n1,\xC3", "line 2: the text is not valid UTF-8"},
      {"A,B\n1,2\n3,\0\n"s, "line 3: the text holds a NUL"},
      {"A,B\r1,2\r", "line 1: a carriage return"},
      {std::string(3000, ','), "line 1: there are more than"},
  };
  for (const auto& [csv, message] : cases) {
    EXPECT_STATUS(Import(csv), E_INVALIDDATA);
    EXPECT_THAT(TakeErrorText(), HasSubstr("in.csv, "s + message));
    EXPECT_THAT(folder_.Files(), ElementsAre("in.csv"));
  }
}

TEST_F(CsvTest, NeverReplacesAFile) {
  folder_.Write("a.VQD", "precious");
  EXPECT_STATUS(Import("A\n1\n"), E_FILEEXISTS);
  EXPECT_EQ(folder_.Read("a.VQD"), "precious");
}

TEST_F(CsvTest, EndsWhenCancelledOrWhenTheOutputFails) {
  int checks = 0;
  // The cancel comes at the sixth check and not at once, so the import is under way and has to
  // clear up what it began.
  EXPECT_STATUS(Import(NumberedCsv(10'000), [&] { return ++checks == 6; }), TASK_E_CANCELLED);
  EXPECT_THAT(folder_.Files(), ElementsAre("in.csv"));

  ASSERT_OK(Import("A\n1\n"));
  std::ostringstream out;
  EXPECT_STATUS(host::ExportCsv(*OpenForTasks(path_), out, [] { return true; }), TASK_E_CANCELLED);
  // A stream in this state takes no more output, and the export must report that and not seem to
  // succeed.
  out.setstate(std::ios::badbit);
  EXPECT_STATUS(host::ExportCsv(*OpenForTasks(path_), out), E_WRITEFAULT);
}

}  // namespace
}  // namespace plover::test
