#pragma once

#include <string>
#include <string_view>

#include "host/services/host_state.h"

namespace plover::host {

ComPtr<IProjectFiles> MakeProjectFiles(SharedState state);

// The absolute path; a relative one is taken from the project folder.
std::string ProjectPathOf(const HostState& state, std::string_view path);

}  // namespace plover::host
