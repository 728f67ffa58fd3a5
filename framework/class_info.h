#pragma once

#include <string>
#include <string_view>

#include "platform/com/guid.h"
#include "platform/resources.h"

namespace plover {

// What the registry knows of a task class or a result class.
struct ClassInfo {
  CLSID clsid;
  std::string_view version_independent_prog_id;
  std::string_view description;
  ResourceId registry_script;

  std::string ProgID() const { return std::string(version_independent_prog_id) + ".1"; }
};

}  // namespace plover
