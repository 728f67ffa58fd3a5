// format1.VQD stands for the files that users have. Never make it anew to let this test pass: a new
// format gets a new version and a second file.
#include <filesystem>

#include "hostapi/data_access.h"
#include "tests/support/command.h"
#include "tests/support/databases.h"
#include "tests/support/status.h"

namespace plover::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

TEST(FormatTest, AFileOfTheFirstVersionIsStillRead) {
  const ScratchFolder folder;
  const std::string path = folder.Path("Old.VQD");
  std::filesystem::copy(PLOVER_FORMAT1_FILE, path);

  ASSERT_EQ(ExportDatabase(path),
            "ORT,TAG,ZEIT,Y,X\n"
            "Köln,2024-02-29,08:15:00,1.5,4\nUlm,2024-03-01,23:59:59,3.25,1\n"
            "Köln,,,4.5,3\nUlm,2024-03-03,00:00:00,7,\n");

  const auto access = As<INativeDataAccess>(OpenForTasks(path));
  clSchema* schema = nullptr;
  ASSERT_OK(access->GetSchema(&schema));
  EXPECT_EQ(schema->Fields()[0].length, 4U);
  EXPECT_EQ(schema->Fields()[3].decimals, 2U);

  EXPECT_THAT(RunPlover({"history", path}).out,
              ContainsRegex("^== 2026-[-0-9: ]+  Trendanalyse\nDateiname: format1.VQD\n.*\n\n"
                            "' Trendanalyse\nSet task = db.TrendAnalysis\n"));

  const std::pair<const char*, const char*> results[] = {
      {"Trend", "Ulm         2    -0.5000  3.7500    0.00\n"},
      {"Saison", "4    -0.1381  1.6582    2.81        -0.3750     1.7750\n"},
      {"Korrelation", "X       1.000  -0.770\n"}};
  for (const auto& [name, figures] : results) {
    EXPECT_THAT(RunPlover({"results", path, name}).out, HasSubstr(figures));
  }
}

}  // namespace
}  // namespace plover::test
