/*
 * Turns CSV text into real database files and back through the host's own import and export, so
 * that tests can state their data as text.
 */
#include "tests/support/databases.h"

#include <sstream>

#include "host/database/csv.h"
#include "tests/support/status.h"

namespace plover::test {

std::string MakeDatabase(const ScratchFolder& folder, std::string_view name, std::string_view csv) {
  // Keeps the CSV file out of `folder`, where only the database should appear.
  const ScratchFolder elsewhere;
  host::ImportReport report;
  EXPECT_OK(host::ImportCsv(elsewhere.Write("input.csv", csv), folder.Path(name), &report));
  return folder.Path(name);
}

ComPtr<IComDatabase> OpenForTasks(std::string_view path) {
  ComPtr<IComDatabase> database;
  EXPECT_OK(host::OpenDatabase(path, host::OpenFor::kTasks, &database));
  return database;
}

std::string ExportDatabase(std::string_view path) {
  ComPtr<IComDatabase> database;
  EXPECT_OK(host::OpenDatabase(path, host::OpenFor::kReading, &database));
  std::ostringstream csv;
  // After a failed open the result is an empty text.
  if (database) {
    EXPECT_OK(host::ExportCsv(*database, csv));
  }
  return csv.str();
}

}  // namespace plover::test
