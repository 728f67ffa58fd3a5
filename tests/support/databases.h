// Real databases for tests. A step that goes wrong fails the test.
#pragma once

#include <string>
#include <string_view>

#include "host/database/databases.h"
#include "tests/support/scratch_folder.h"

namespace plover::test {

// Imports `csv` as the database `name` in `folder`, and returns its path. No other file stays.
std::string MakeDatabase(const ScratchFolder& folder, std::string_view name, std::string_view csv);

// Null when it cannot be opened.
ComPtr<IComDatabase> OpenForTasks(std::string_view path);

// The records of a database file as CSV.
std::string ExportDatabase(std::string_view path);

}  // namespace plover::test
