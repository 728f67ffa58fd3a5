/*
 * Works out the host's folders from the settings in each call, so a changed setting counts at
 * once.
 */
#include "host/services/host_state.h"

#include "platform/files.h"

namespace plover::host {
namespace {

std::string AsFolder(const std::string& path) {
  // An empty path means the current folder.
  const std::string folder = AbsolutePath(path.empty() ? "." : path);
  return folder.ends_with('/') ? folder : folder + '/';
}

}  // namespace

std::string HostState::ProjectFolder() const { return AsFolder(settings.project_folder); }

std::string HostState::WorkingFolder() const {
  return settings.working_folder.empty() ? ProjectFolder() : AsFolder(settings.working_folder);
}

}  // namespace plover::host
