// The commands that work on a database without running a task.
#include <iostream>

#include "host/cli/commands.h"
#include "host/cli/console.h"
#include "host/database/csv.h"
#include "host/database/databases.h"
#include "host/services/host.h"
#include "host/services/interrupt.h"
#include "host/viewer/viewer.h"
#include "platform/files.h"
#include "platform/text.h"

namespace plover::host {
namespace {

// Covers nouns that take a plain s: "0 records", "1 record", "2 records".
std::string Counted(uint32_t count, const std::string& noun) {
  return std::to_string(count) + ' ' + noun + (count == 1 ? "" : "s");
}

// Gives three cells for each kind of field, with an empty one where there is nothing to say,
// because PrintColumns needs rows of the same length.
std::vector<std::string> Describe(const clFieldDefinition& field) {
  if (field.IsNumeric()) return {field.name, "numeric", Counted(field.decimals, "decimal")};
  if (field.IsDate()) return {field.name, "date", ""};
  if (field.IsTime()) return {field.name, "time", ""};
  return {field.name, "character", "length " + std::to_string(field.length)};
}

// Only numeric fields count here, as the warning is about an empty cell being read as 0.
void WarnOfEmptyCells(const ImportedField& field) {
  if (!field.definition.IsNumeric() || field.empty_cells == 0) return;
  Tell("warning: " + field.definition.name + " has " + Counted(field.empty_cells, "empty cell") +
       "; the tasks read an empty cell as 0");
}

void WarnOfDoubtfulDecimalMark(const ImportReport& report) {
  if (!report.doubtful_decimal_mark) return;
  // With a comma as the mark, the message says that 1,500 is one and a half.
  const std::string mark(1, *report.doubtful_decimal_mark);
  Tell("warning: in " + report.fields.front().definition.name + ", " + Quote(mark) +
       " was read as the decimal mark, so 1" + mark +
       "500 is one and a half; if it separates thousands, remove it and import again");
}

// Plain text is a script, to be cut out and run. Older ones may hold raw control characters.
void PrintEntry(const HistoryEntry& entry) {
  std::cout << "== " << Printable(entry.time + "  " + entry.title) << '\n';
  for (const HistoryLine& line : entry.lines) {
    // A line without a label is script text. It keeps its own line breaks and gets a final one
    // only if it lacks it, so the next entry starts on a new line.
    if (line.label.empty()) {
      std::cout << '\n'
                << SpellOutControls(line.text, kLineBreakAndTab)
                << (line.text.ends_with('\n') ? "" : "\n");
    } else {
      std::cout << Printable(line.label + ": " + line.text) << '\n';
    }
  }
  std::cout << '\n';
}

// A database without results is a success. The remark goes to standard error, so a reader of the
// list gets an empty list.
HRESULT ListStoredResults(IComDatabase& database, const std::string& path) {
  std::vector<std::string> names;
  RETURN_IF_FAILED(ListResults(database, &names));
  if (names.empty()) Tell(path + " holds no results");
  for (const std::string& name : names) std::cout << Printable(name) << '\n';
  return S_OK;
}

HRESULT PrintStoredResult(IComDatabase& database, const std::string& path,
                          const std::string& name) {
  // Nothing below names the host, but it has to live while the result is loaded and printed.
  // Declared before the result, it is destroyed after it.
  const Host host({.project_folder = SplitPath(path).folder});
  ComPtr<IResults> result;
  RETURN_IF_FAILED(LoadResult(database, name, &result));
  return PrintResult(*result, std::cout);
}

}  // namespace

HRESULT Import(const std::string& csv_path, const std::string& database_path) {
  // Holds for the whole function. Ctrl-C does not end the process in the middle of the import;
  // ImportCsv is given InterruptRequested to ask instead.
  const DeferInterrupts deferred;
  ImportReport report;
  RETURN_IF_FAILED(ImportCsv(csv_path, database_path, &report, InterruptRequested));

  std::vector<std::vector<std::string>> fields;
  for (const ImportedField& field : report.fields) fields.push_back(Describe(field.definition));
  // Printed only after the import has succeeded, so a failure leaves no "Created" line on standard
  // output.
  std::cout << "Created " << Printable(database_path, kLineBreakAndTab) << " with "
            << Counted(report.records, "record") << '\n';
  PrintColumns(fields);
  for (const ImportedField& field : report.fields) WarnOfEmptyCells(field);
  WarnOfDoubtfulDecimalMark(report);
  return S_OK;
}

HRESULT Export(const std::string& database_path) {
  ComPtr<IComDatabase> database;
  RETURN_IF_FAILED(OpenDatabase(database_path, OpenFor::kReading, &database));
  // Records go straight to the stream. Whether they have arrived shows only when the caller
  // flushes and checks std::cout.
  return ExportCsv(*database, std::cout);
}

HRESULT ShowHistory(const std::string& database_path) {
  ComPtr<IComDatabase> database;
  std::vector<HistoryEntry> entries;
  RETURN_IF_FAILED(OpenDatabase(database_path, OpenFor::kReading, &database));
  // The whole history is read before the first entry is printed, so a failure to read it prints
  // nothing.
  RETURN_IF_FAILED(ReadHistory(*database, &entries));
  if (entries.empty()) Tell(database_path + " has no history");
  for (const HistoryEntry& entry : entries) PrintEntry(entry);
  return S_OK;
}

HRESULT ShowResults(const std::string& database_path, const std::optional<std::string>& name) {
  ComPtr<IComDatabase> database;
  RETURN_IF_FAILED(OpenDatabase(database_path, OpenFor::kReading, &database));
  // What counts is whether a name was given: an empty string is still a name and is looked up, not
  // taken as a call for the list.
  return name ? PrintStoredResult(*database, database_path, *name)
              : ListStoredResults(*database, database_path);
}

}  // namespace plover::host
