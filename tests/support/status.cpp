/*
 * Turns strings and statuses into readable GoogleTest output.
 */
#include "tests/support/status.h"

#include <sstream>

#include "platform/com/error_info.h"
#include "platform/text.h"

namespace plover {

void PrintTo(const BSTR& text, std::ostream* out) {
  *out << (text.IsNull() ? "null" : Quote(text.ToUtf8()));
}

namespace test {

testing::AssertionResult HasStatus(HRESULT actual, HRESULT expected) {
  if (actual == expected) return testing::AssertionSuccess();
  std::ostringstream message;
  // The error text is taken on a mismatch only, so an assertion that passes leaves the thread's
  // error information where it was.
  message << std::hex << std::showbase << "status " << actual << " instead of " << expected << ' '
          << TakeErrorText();
  return testing::AssertionFailure() << message.str();
}

}  // namespace test
}  // namespace plover
