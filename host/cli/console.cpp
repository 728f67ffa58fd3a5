/*
 * Keeps the standard streams usable and lays out the text that goes to them. The program's entry
 * point calls PrepareConsole before it opens any file. Output then gathers in std::cout, and
 * FlushOutput turns a failed write into an error.
 */
#include "host/cli/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iostream>

#include "platform/com/error_info.h"
#include "platform/text.h"

namespace plover::host {

void PrepareConsole() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // The number of a stream that was closed would go to the next file opened, perhaps a database.
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    // open takes the lowest free number, which is this stream's, as the lower ones are filled by
    // now. Read-only makes later writes fail instead of vanish.
    if (fcntl(stream, F_GETFD) == -1) open("/dev/null", O_RDONLY);
  }
}

HRESULT FlushOutput() {
  return std::cout.flush() ? S_OK : Fail(E_WRITEFAULT, "cannot write to standard output");
}

void Tell(std::string_view message) {
  std::cerr << "plover: " + Printable(message, kLineBreakAndTab) + '\n';
}

void PrintColumns(const std::vector<std::vector<std::string>>& rows) {
  constexpr size_t kGap = 2;
  std::vector<size_t> widths;
  for (const auto& row : rows) {
    widths.resize(row.size());
    for (size_t i = 0; i < row.size(); ++i) {
      widths[i] = std::max(widths[i], CountCharacters(row[i]) + kGap);
    }
  }
  for (const auto& row : rows) {
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) {
      line.append(row[i]).append(widths[i] - CountCharacters(row[i]), ' ');
    }
    // In a blank line nothing is found, and npos + 1 is 0, so the whole line goes.
    std::cout << line.erase(line.find_last_not_of(' ') + 1) << '\n';
  }
}

}  // namespace plover::host
