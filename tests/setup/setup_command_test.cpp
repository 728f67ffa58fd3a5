// `plover setup`, in this process, where the driver can reach its windows.
#include "host/cli/commands.h"
#include "hostapi/status.h"
#include "tests/support/command.h"
#include "tests/support/databases.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/status.h"

namespace plover::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Runs the command on a small database in a scratch folder while the driver presses the keys, and
// keeps the printed text for the test.
class SetupCommandTest : public testing::Test {
 protected:
  // Asks for the main output beside the result, presses OK, and then takes `after_ok`.
  HRESULT SetUpTrend(const DialogDriver::Steps& after_ok = [] {}) {
    testing::internal::CaptureStdout();
    const HRESULT status = user_.Run([&] { return host::Setup(host::kTrendTask, input_); },
                                     [&] {
                                       user_.Press("Alt+T");
                                       user_.Press("Return");
                                       after_ok();
                                     });
    printed_ = testing::internal::GetCapturedStdout();
    return status;
  }

  ScratchFolder folder_;
  // Must stay below folder_, because members are initialized in the order of their declaration and
  // this one creates its file in that folder.
  const std::string input_ = MakeDatabase(folder_, "In.VQD", "Y\n1\n2\n4\n");
  DialogDriver user_;
  std::string printed_;
};

TEST_F(SetupCommandTest, OkRunsTheTaskAndPrintsAScriptThatRepeatsIt) {
  ASSERT_OK(SetUpTrend());
  ASSERT_THAT(printed_, AllOf(StartsWith("Created " + folder_.Path("Trendanalyse.VQD\n")),
                              HasSubstr("trend analysis of Y"), HasSubstr("' Script 1 of 1")));
  // The script is cut out of the printed text and fed back through standard input. The first file
  // exists by now, so the second run writes to a name with a 1 added.
  RunPlover({"run", input_, "-"}, {.input = printed_.substr(printed_.find("' Script"))});
  EXPECT_EQ(ExportDatabase(folder_.Path("Trendanalyse1.VQD")),
            ExportDatabase(folder_.Path("Trendanalyse.VQD")));
}

TEST_F(SetupCommandTest, CancelInTheProgressWindowUndoesTheRun) {
  EXPECT_STATUS(
      SetUpTrend([&] { user_.WhenShown(ui::kCancel, [&] { user_.Click(ui::kCancel); }); }),
      TASK_E_CANCELLED);
  // A cancelled run announces nothing and leaves no output file behind, not even a partial one.
  EXPECT_EQ(printed_, "");
  EXPECT_THAT(folder_.Files(), ElementsAre("In.VQD"));
}

}  // namespace
}  // namespace plover::test
