// The built `plover` as a child process without a controlling terminal.
#pragma once

#include <sys/types.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace plover::test {

struct Outcome {
  int exit_code;  // minus the number of the signal, when one has ended the process
  std::string out;
  std::string err;
};

void PrintTo(const Outcome& outcome, std::ostream* out);

struct CommandOptions {
  std::string input{};        // its standard input
  std::string output_file{};  // takes its standard output, in place of `Outcome::out`
  std::string folder{};       // its working folder
  // Each NAME=value. It inherits the rest, except for what names a display.
  std::vector<std::string> environment{};
};

// Starts the command. One that has not been waited for is killed at the end.
class PloverProcess {
 public:
  explicit PloverProcess(std::vector<std::string> arguments, const CommandOptions& options = {});
  PloverProcess(const PloverProcess&) = delete;
  PloverProcess& operator=(const PloverProcess&) = delete;
  ~PloverProcess();

  void Signal(int signal) const;
  Outcome Wait();

 private:
  ScratchFolder streams_;
  pid_t id_ = 0;  // 0 when there is no process to wait for
};

inline Outcome RunPlover(std::vector<std::string> arguments, const CommandOptions& options = {}) {
  return PloverProcess(std::move(arguments), options).Wait();
}

}  // namespace plover::test
