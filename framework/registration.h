// A plug-in's entries in the registry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/class_info.h"
#include "platform/com/hresult.h"

namespace plover {

// The resources that the host reads from every task plug-in, and the command that starts its task.
inline constexpr ResourceId kServerScript = 101;
inline constexpr ResourceId kTaskMenu = 201;
inline constexpr ResourceId kSmallToolbar = 203;
inline constexpr ResourceId kLargeToolbar = 204;
inline constexpr uint32_t kTaskCommand = 32768;

// What the registry knows of a plug-in as a whole.
struct ServerInfo {
  std::string_view name;
  GUID app_id;
  GUID type_library;
};

// Where the host shows a task, and what scripts call it when that is not the obvious name.
struct TaskPlacement {
  uint32_t toolbar_order;
  std::string_view script_name{};
};

// The registry scripts for a plug-in's resources.
registry::Script ServerScript(const ServerInfo& server);
registry::Script ClassScript(const ServerInfo& server, const ClassInfo& info);
registry::Script TaskClassScript(const ServerInfo& server, const ClassInfo& info,
                                 const TaskPlacement& placement);

enum class Registration { kRegister, kUnregister };

// Runs one of this plug-in's registry scripts.
HRESULT UpdateRegistry(ResourceId script, Registration action);

// Runs a task class's script, and adds to its task key what a script cannot know. The class keeps
// the menu id that it has, or gets one above those of all other tasks.
HRESULT UpdateTaskRegistry(const ClassInfo& task, Registration action);

// The second line of a task's tooltip, or else the name of its key.
std::optional<std::string> ReadTaskDisplayName(const CLSID& task);

}  // namespace plover
