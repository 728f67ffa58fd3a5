// What the objects of one host share.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hostapi/configuration.h"
#include "platform/library.h"

namespace plover::host {

struct HostSettings {
  std::string project_folder;
  std::string working_folder{};  // empty: the project folder
  RunMode run_mode = RunMode::kDesktop;
  bool use_default_names = true;
  bool use_default_file_names = true;
  bool tooltips_off = false;
  std::string plug_in_folder = LibraryFolder();  // read once, at the start; empty: no plug-ins
};

struct Warning {
  std::string database;  // the path of the database that it is about; empty for none
  std::string text;
};

// Held by the host and by each of its objects, which may outlive it.
struct HostState {
  HostSettings settings;
  std::vector<Warning> warnings{};
  std::vector<std::string> project_databases{};

  // Both are absolute and end in a separator.
  std::string ProjectFolder() const;
  std::string WorkingFolder() const;
};

using SharedState = std::shared_ptr<HostState>;

}  // namespace plover::host
