#pragma once

#include <string>
#include <string_view>

#include "host/services/host_state.h"

namespace plover::host {

ComPtr<IProjectFiles> MakeProjectFiles(SharedState state);

// The absolute path; a relative one is taken from the project folder.
std::string ProjectPathOf(const HostState& state, std::string_view path);

// The database in the project folder that has the title of `name`.
std::string OutputPathOf(const HostState& state, std::string_view name);

}  // namespace plover::host
