/*
 * Builds the registry entries of the server, its classes and its host tasks as scripts, and
 * applies or removes them by resource id. Values that depend on the machine or the module, such as
 * the menu id, tooltip and file version, are not in the scripts; UpdateTaskRegistry writes them
 * after the script has run. ReadTaskDisplayName later reads the name back from the same task key.
 */
#include "framework/registration.h"

#include <algorithm>

#include "framework/strings.h"
#include "hostapi/task_key.h"
#include "platform/library.h"

namespace plover {
namespace {

using registry::ClassesKey;

constexpr std::string_view kAssignedMenuId = "AssignedMenuID";
constexpr std::string_view kToolTip = "ToolTip";

// The highest menu id seen or given so far, kept for as long as the module is loaded. With no
// higher id in the registry, the first new one is 0x9001.
uint32_t highest_menu_id = 0x9000;

// The empty name stands for the default value of the key.
registry::ScriptKey KeyWithText(std::string path, std::string_view default_value) {
  return {std::move(path), {{"", std::string(default_value)}}};
}

// Reads the ids of all the host's tasks so that a new one lies above them: if the highest is
// 0x9005, the new one is 0x9006. A task that already has an id keeps it, and the counter does not
// move.
uint32_t ChooseMenuId(const std::string& own_key) {
  for (const std::string& task : registry::SubKeys(kHostTasksKey)) {
    const auto id = registry::ReadDword(std::string(kHostTasksKey) + '\\' + task, kAssignedMenuId);
    highest_menu_id = std::max(highest_menu_id, id.value_or(0));
  }
  const std::optional<uint32_t> own = registry::ReadDword(own_key, kAssignedMenuId);
  return own ? *own : ++highest_menu_id;
}

void AddComputedValues(const std::string& key, uint32_t menu_id) {
  // An empty text writes no tooltip, and ReadTaskDisplayName then falls back to the text of the
  // key.
  if (std::string tip = LoadString(text::kToolbarTip); !tip.empty()) {
    registry::SetValue(key, kToolTip, std::move(tip));
  }
  registry::SetValue(key, kAssignedMenuId, menu_id);
  registry::SetValue(key, "MenuID", kTaskMenu);
  registry::SetValue(key, "ToolbarIDSmall", kSmallToolbar);
  registry::SetValue(key, "ToolbarIDLarge", kLargeToolbar);
  registry::SetValue(key, "ID", kTaskCommand);
  // Both version values are left out when the module has no version resource.
  if (const auto& version = ModuleResources().version) {
    registry::SetValue(key, "FileVersionMS", version->most_significant);
    registry::SetValue(key, "FileVersionLS", version->least_significant);
  }
}

}  // namespace

registry::Script ServerScript(const ServerInfo& server) {
  const std::string name(server.name);
  const std::string app_id = StringFromGuid(server.app_id);
  return {
      KeyWithText(ClassesKey("AppID\\" + app_id), name),
      {ClassesKey("AppID\\" + name + ".DLL"), {{"AppID", app_id}}},
      KeyWithText(ClassesKey("TypeLib\\" + StringFromGuid(server.type_library)), name + "Lib"),
  };
}

// Both program ids lead to the class id, and CurVer leads from the version-independent one to the
// current version. The class key leads back to both. The "Apartment" model makes COM create the
// objects in a single-threaded apartment, so their code need not expect calls from several threads
// at once.
registry::Script ClassScript(const ServerInfo& server, const ClassInfo& info) {
  const std::string clsid = StringFromGuid(info.clsid);
  const std::string class_key = ClassesKey("CLSID\\" + clsid);
  const std::string versioned_key = ClassesKey(info.ProgID());
  const std::string independent_key = ClassesKey(info.version_independent_prog_id);
  return {
      KeyWithText(versioned_key, info.description),
      KeyWithText(versioned_key + "\\CLSID", clsid),
      KeyWithText(independent_key, info.description),
      KeyWithText(independent_key + "\\CLSID", clsid),
      KeyWithText(independent_key + "\\CurVer", info.ProgID()),
      {class_key, {{"", std::string(info.description)}, {"AppID", StringFromGuid(server.app_id)}}},
      KeyWithText(class_key + "\\ProgID", info.ProgID()),
      KeyWithText(class_key + "\\VersionIndependentProgID", info.version_independent_prog_id),
      {class_key + "\\Programmable"},
      {class_key + "\\InprocServer32",
       {{"", std::string(registry::kModulePlaceholder)}, {"ThreadingModel", "Apartment"}}},
      KeyWithText(class_key + "\\TypeLib", StringFromGuid(server.type_library)),
  };
}

// Extends the script of the class with one more key, under which the host finds the task, so a
// task needs no separate call of ClassScript.
registry::Script TaskClassScript(const ServerInfo& server, const ClassInfo& info,
                                 const TaskPlacement& placement) {
  registry::ScriptKey task_key{HostTaskKey(info.clsid),
                               {
                                   {"", std::string(server.name) + " Task"},
                                   {"InputDatabaseRequired", 1U},
                                   {"CanBeBatched", 0U},
                                   {"CanRunInThread", 1U},
                                   {"TitleID", "Analysis\\Loftwing"},
                                   {"StandardToolbarSegment", 8U},
                                   {"StandardToolbarOrder", placement.toolbar_order},
                                   {"TaskReturnedBy", ""},
                                   {"CanRunOnServer", 1U},
                               }};
  // A task without a script name gets no "TaskName" value at all, rather than an empty one.
  if (!placement.script_name.empty()) {
    task_key.values.emplace_back("TaskName", std::string(placement.script_name));
  }
  registry::Script script = ClassScript(server, info);
  script.push_back(std::move(task_key));
  return script;
}

HRESULT UpdateRegistry(ResourceId script, Registration action) {
  const Resources& resources = ModuleResources();
  const auto found = resources.registry_scripts.find(script);
  // An unknown id is refused before the registry is touched.
  if (found == resources.registry_scripts.end()) return E_INVALIDARG;
  if (action == Registration::kRegister) {
    // Only registering needs the path of the module, because the class scripts hold a placeholder
    // in its place.
    registry::RegisterScript(found->second, ModulePathOf(&resources));
  } else {
    registry::UnregisterScript(found->second);
  }
  return S_OK;
}

HRESULT UpdateTaskRegistry(const ClassInfo& task, Registration action) {
  const std::string key = HostTaskKey(task.clsid);
  // The id is chosen before the script runs, while the key still shows the id of an earlier
  // registration.
  const uint32_t menu_id = ChooseMenuId(key);
  RETURN_IF_FAILED(UpdateRegistry(task.registry_script, action));
  // The test covers both actions: after registering, the key exists and gets its computed values;
  // once unregistering has removed it, nothing is written.
  if (registry::KeyExists(key)) AddComputedValues(key, menu_id);
  return S_OK;
}

// The name is the part of the tooltip after its first line break, so "Join\nJoin Databases" gives
// "Join Databases".
std::optional<std::string> ReadTaskDisplayName(const CLSID& task) {
  const std::string key = HostTaskKey(task);
  const std::string tip = registry::ReadString(key, kToolTip).value_or("");
  const size_t line_break = tip.find('\n');
  // A line break at the very end has no name behind it, so it is treated like a missing one and
  // the text of the key is used.
  if (line_break != std::string::npos && line_break + 1 < tip.size()) {
    return tip.substr(line_break + 1);
  }
  return registry::ReadString(key);
}

}  // namespace plover
