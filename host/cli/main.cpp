// The command line of `plover`, and its exit codes.
#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>
#include <map>
#include <new>

#include "host/cli/commands.h"
#include "host/cli/console.h"
#include "host/services/error_text.h"
#include "host/services/interrupt.h"
#include "platform/locale.h"

namespace plover::host {
namespace {

// 130 follows the shell convention of 128 plus the signal number, here 2 for SIGINT. The footer of
// the help text repeats these numbers, so change both together.
enum ExitCode { kSuccess = 0, kFailure = 1, kWrongUsage = 2, kInterrupted = 130 };

// Turns the arguments into one command to carry out. The constructor registers the subcommands,
// parsing fills the fields below and stores the chosen command, and CarryOut runs it. The
// callbacks hold `this` and references to the fields, so the object must stay where it was made.
class CommandLine {
 public:
  CommandLine() {
    // None is allowed here, so that Parse can report a missing command in its own words. More than
    // one is refused.
    app_.require_subcommand(0, 1);
    app_.footer("Exit codes: 0 success, 1 failure, 2 wrong usage, 130 after Ctrl-C.");
    AddDatabaseCommands();
    AddTaskCommands();
  }

  // The exit code when there is nothing to carry out: after wrong usage or a call for help.
  std::optional<ExitCode> Parse(int count, char** arguments) {
    // CallForHelp derives from ParseError and has to be caught first, or asking for help would
    // count as wrong usage. Help becomes the command and no code is returned, so its output gets
    // the same check for write errors as any other.
    try {
      app_.parse(count, arguments);
    } catch (const CLI::CallForHelp&) {
      command_ = [this] { return PrintHelp(); };
    } catch (const CLI::ParseError& error) {
      return WrongUsage(error.what());
    }
    if (!command_) return WrongUsage("a command is required");
    return std::nullopt;
  }

  // Valid only after Parse has returned nothing; before that command_ may be empty, and calling an
  // empty std::function throws.
  HRESULT CarryOut() const { return command_(); }

 private:
  void AddDatabaseCommands() {
    // The lambda reads file_ and database_ when the command is carried out. At this point both are
    // still empty.
    CLI::App& import = Add("import", "Make a database from a CSV file; never replaces one",
                           [this] { return Import(file_, database_); });
    import.add_option("FILE.csv", file_, "UTF-8, with a header; commas or semicolons")->required();
    AddDatabase(import, "The database to create");

    AddDatabase(Add("export", "Write the records of a database as CSV",
                    [this] { return Export(database_); }));
    AddDatabase(Add("history", "Print the history of a database, with the recorded scripts",
                    [this] { return ShowHistory(database_); }));

    CLI::App& results = Add("results", "List the stored results of a database, or show one",
                            [this] { return ShowResults(database_, result_); });
    AddDatabase(results);
    // Not required: without a NAME, result_ stays without value and the command lists the results.
    results.add_option("NAME", result_, "The result to show");
  }

  void AddTaskCommands() {
    CLI::App& run = Add("run", "Run a script on a database",  //
                        [this] { return Run(database_, file_); });
    // Positional arguments are filled in the order in which they are added, so the database comes
    // before the script here, while import takes its file first.
    AddDatabase(run, "The database that the script calls db; outputs go to its folder");
    run.add_option("SCRIPT", file_, "The script file, or - for standard input")->required();

    std::map<std::string, TaskKind> kinds;
    for (const TaskKind& kind : kTaskKinds) kinds.emplace(kind.name, kind);
    // The map is copied into the lambda, because the local one is gone when the command runs. The
    // IsMember check admits only its keys, so at() finds the task.
    CLI::App& setup = Add("setup", "Show the setup dialog of a task, and run the task",
                          [this, kinds] { return Setup(kinds.at(task_), database_); });
    setup.add_option("TASK", task_, "The task")->required()->check(CLI::IsMember(kinds));
    AddDatabase(setup, "The database to analyse; outputs go to its folder");

    Add("tasks", "List the registered tasks", ShowTasks);
  }

  // The callback only stores the command. It runs after parsing has ended, outside the handlers
  // for parse errors, and its HRESULT reaches Main.
  CLI::App& Add(const char* name, const char* description, std::function<HRESULT()> command) {
    return *app_.add_subcommand(name, description)->callback([this, command] {
      command_ = command;
    });
  }

  // The subcommands share database_, which works because at most one of them is accepted per call.
  void AddDatabase(CLI::App& command, const char* description = "The database") {
    command.add_option("DB.VQD", database_, description)->required();
  }

  HRESULT PrintHelp() const {
    std::cout << app_.help();
    return S_OK;
  }

  ExitCode WrongUsage(const std::string& fault) const {
    Tell(fault);
    // The help goes to standard error here, which keeps standard output empty after wrong usage.
    std::cerr << '\n' << app_.help();
    return kWrongUsage;
  }

  CLI::App app_{"Trend, time series and correlation analysis for auditors.", "plover"};
  std::function<HRESULT()> command_;
  std::string database_;
  std::string file_;
  std::string task_;
  std::optional<std::string> result_;
};

ExitCode Main(int count, char** arguments) {
  CommandLine command_line;
  if (const std::optional<ExitCode> code = command_line.Parse(count, arguments)) return *code;

  HRESULT status = command_line.CarryOut();
  // A command that fails because it cannot write does not know that it was standard output.
  if (Succeeded(status) || !std::cout) status = FlushOutput();
  if (Succeeded(status)) return kSuccess;
  Tell(TakeFailureText(status));
  // Looked at only after a failure: a command that finishes in spite of Ctrl-C still gives 0.
  return InterruptRequested() ? kInterrupted : kFailure;
}

}  // namespace
}  // namespace plover::host

int main(int count, char** arguments) {
  using namespace plover::host;
  // Comes first, before anything can open a file and be given the number of a closed stream.
  PrepareConsole();
  ExitOnInterrupt(kInterrupted);
  plover::AdoptUserLocale();
  try {
    return Main(count, arguments);
  } catch (const std::bad_alloc&) {
    Tell("there is not enough memory");
    return kFailure;
  }
}
