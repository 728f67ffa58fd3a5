// Where the host finds its tasks in the registry.
#pragma once

#include <string>
#include <string_view>

#include "platform/com/guid.h"

namespace plover {

inline constexpr std::string_view kHostTasksKey =
    R"(HKEY_LOCAL_MACHINE\SOFTWARE\Tallmere\Ordo\Tasks)";

// The key whose values place a task class in the host's menus and toolbars.
inline std::string HostTaskKey(const CLSID& clsid) {
  return std::string(kHostTasksKey) + '\\' + StringFromGuid(clsid);
}

}  // namespace plover
