/*
 * Starts the built command with its standard streams tied to files in a scratch folder, and
 * collects its exit code and output once it has ended. Files rather than pipes mean that the
 * command cannot block on a full pipe while nobody reads. `id_` is set while there is a process to
 * wait for, and `Wait` clears it.
 */
#include "tests/support/command.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <utility>

namespace plover::test {
namespace {

// Of two settings of one name the first counts.
std::vector<std::string> Environment(std::vector<std::string> settings) {
  // Inherited settings go behind the given ones, so that a given one wins. The ending also covers
  // names such as WAYLAND_DISPLAY.
  for (char** inherited = environ; *inherited; ++inherited) {
    const std::string_view setting = *inherited;
    const std::string_view name = setting.substr(0, setting.find('='));
    if (!name.ends_with("DISPLAY") && name != "QT_QPA_PLATFORM") settings.emplace_back(setting);
  }
  return settings;
}

// The pointers lead into `texts`, which must outlive them and stay unchanged.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << "exit code " << outcome.exit_code << "\nout: " << outcome.out << "\nerr: " << outcome.err;
}

PloverProcess::PloverProcess(std::vector<std::string> arguments, const CommandOptions& options) {
  const std::string in = streams_.Write("in", options.input);
  const std::string own_out = streams_.Write("out", "");
  const std::string out = options.output_file.empty() ? own_out : options.output_file;
  const std::string err = streams_.Write("err", "");
  arguments.insert(arguments.begin(), PLOVER_COMMAND);
  std::vector<std::string> environment = Environment(options.environment);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY, 0);
  // File actions run in order, so a relative `output_file` is still resolved against the folder of
  // the test.
  if (!options.folder.empty()) posix_spawn_file_actions_addchdir_np(&files, options.folder.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A new session has no controlling terminal.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  const int error =
      posix_spawn(&id_, PLOVER_COMMAND, &files, &attributes, NullTerminated(arguments).data(),
                  NullTerminated(environment).data());
  EXPECT_EQ(error, 0) << "cannot start " PLOVER_COMMAND ": " << std::strerror(error);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
}

PloverProcess::~PloverProcess() {
  if (id_ == 0) return;
  Signal(SIGKILL);
  Wait();
}

void PloverProcess::Signal(int signal) const {
  if (id_ != 0) kill(id_, signal);
}

Outcome PloverProcess::Wait() {
  int status = 0;
  // Clears `id_` before waiting, so that neither the destructor nor `Signal` can hit a process
  // that later gets the same number.
  if (id_ == 0 || waitpid(std::exchange(id_, 0), &status, 0) < 0)
    return {-SIGKILL, "", "no process"};
  // A process ended by SIGKILL gives -9. The output is empty when it went to `output_file`.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), streams_.Read("out"),
          streams_.Read("err")};
}

}  // namespace plover::test
