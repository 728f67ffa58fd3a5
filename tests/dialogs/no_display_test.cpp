/*
 * Checks that a progress window refuses to open without a usable display, and that the error text
 * names the variable at fault.
 */
#include <cstdlib>

#include "platform/ui/progress_window.h"
#include "tests/support/status.h"

namespace plover::test {
namespace {

TEST(NoDisplayTest, AWindowFailsAndSaysWhy) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(name);
  ui::ProgressWindow window("Cancel");
  EXPECT_STATUS(window.Open("Title"), E_FAIL);
  EXPECT_THAT(TakeErrorText(), testing::HasSubstr("DISPLAY is not set"));

  // Each round sets one variable and unsets it again, so a failure belongs to that pair alone.
  for (const auto& [name, value] : {std::pair{"DISPLAY", ":4711"},
                                    {"WAYLAND_DISPLAY", "nobody"},
                                    {"QT_QPA_PLATFORM", "unknown"}}) {
    setenv(name, value, 1);
    EXPECT_STATUS(window.Open("Title"), E_FAIL);
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr(std::string(name) + "=" + value));
    unsetenv(name);
  }
}

}  // namespace
}  // namespace plover::test
