/*
 * Reads a script from a file or standard input, parses it and runs it on a database. Parsing comes
 * before the host and the database are set up, so a script with a syntax error leaves the database
 * unopened. Failures of reading, parsing and running are reported under the script's name; a
 * failure to open the database is not.
 */
#include <cerrno>
#include <cstdio>
#include <memory>

#include "host/cli/commands.h"
#include "host/cli/run_report.h"
#include "host/script/parser.h"
#include "host/script/runner.h"
#include "host/services/error_text.h"
#include "platform/files.h"

namespace plover::host {
namespace {

constexpr std::string_view kStandardInput = "-";

// Accepts the null of a failed fopen: the loop is skipped, and errno still tells why the file did
// not open.
HRESULT ReadAll(std::FILE* file, std::string* text) {
  char block[1 << 16];
  while (file && !std::feof(file) && !std::ferror(file)) {
    text->append(block, std::fread(block, 1, sizeof block, file));
  }
  return file && !std::ferror(file) ? S_OK : FailWithErrno(errno, "cannot read the script");
}

HRESULT ReadSource(const std::string& path, std::string* source) {
  if (path == kStandardInput) return ReadAll(stdin, source);
  const std::string native = NativePath(path);
  // unique_ptr does not call its deleter for null, so fclose never gets a file that was not
  // opened.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(native.c_str(), "re"),
                                                             std::fclose);
  return ReadAll(file.get(), source);
}

HRESULT LoadScript(const std::string& path, Script* script) {
  std::string source;
  RETURN_IF_FAILED(ReadSource(path, &source));
  return ParseScript(source, script);
}

HRESULT NamingScript(const std::string& path, HRESULT status) {
  return Failed(status) ? FailIn(path == kStandardInput ? "standard input" : path, status) : status;
}

}  // namespace

HRESULT Run(const std::string& database_path, const std::string& script_path) {
  Script script;
  RETURN_IF_FAILED(NamingScript(script_path, LoadScript(script_path, &script)));

  // The host is declared first and so outlives the session and the database.
  Host host({.project_folder = SplitPath(database_path).folder});
  TaskSession session(host, PrintRun);
  ComPtr<IComDatabase> database;
  RETURN_IF_FAILED(host.OpenDatabase(AbsolutePath(database_path), &database));
  return NamingScript(script_path, RunScript(script, session, std::move(database)));
}

}  // namespace plover::host
