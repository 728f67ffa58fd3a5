// The commands. Results go to standard output, messages to standard error; the text of a failure
// is left in the error information.
#pragma once

#include <optional>
#include <string>

#include "host/services/tasks.h"

namespace plover::host {

HRESULT Import(const std::string& csv_path, const std::string& database_path);
HRESULT Export(const std::string& database_path);
HRESULT ShowHistory(const std::string& database_path);
// Without a name it lists them.
HRESULT ShowResults(const std::string& database_path, const std::optional<std::string>& name);

// The script "-" is standard input.
HRESULT Run(const std::string& database_path, const std::string& script_path);
HRESULT Setup(const TaskKind& kind, const std::string& database_path);
HRESULT ShowTasks();

}  // namespace plover::host
