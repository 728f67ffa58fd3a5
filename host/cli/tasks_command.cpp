/*
 * Lists the registered tasks with their command-line names, display names and menu places. The
 * class ids come from the registry. For each one the task object is created to ask for its display
 * name, and its plug-in's menu is searched for the task's command. The table is printed only when
 * every row is complete, so one failing task leaves just an error that names it.
 */
#include <algorithm>

#include "host/cli/commands.h"
#include "host/cli/console.h"
#include "host/services/error_text.h"
#include "host/services/host.h"
#include "hostapi/net_task.h"
#include "hostapi/task_key.h"
#include "platform/com/error_info.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace plover::host {
namespace {

// "&Analyse, 40" is the item "Analyse" at the place 40 of its menu.
std::string DescribeItem(std::string_view text) {
  const std::string plain = ReplaceAll(text, "&", "");
  // The last comma counts, so a name may hold commas itself: "Sort, merge, 40" becomes "Sort,
  // merge (40)".
  const size_t comma = plain.rfind(',');
  if (comma == std::string::npos) return plain;
  return plain.substr(0, comma) + " (" + std::string(Trim(plain.substr(comma + 1))) + ")";
}

// The items from `item` down to the one that gives `command`; empty when none does.
std::vector<std::string> MenuPath(const MenuItem& item, uint32_t command) {
  // Searches depth first and stops at the first branch that yields a path. Each level puts its own
  // text in front on the way back, so a root without text over "&Analyse, 40" over "&Trend, 10"
  // gives "Analyse (40)", "Trend (10)".
  std::vector<std::string> path;
  for (auto below = item.items.begin(); below != item.items.end() && path.empty(); ++below) {
    path = MenuPath(*below, command);
  }
  const bool leads_there = item.command == command || !path.empty();
  if (leads_there && !item.text.empty()) path.insert(path.begin(), DescribeItem(item.text));
  return path;
}

// Empty for a task without a menu.
HRESULT ReadMenuPlace(const CLSID& clsid, std::string* place) {
  const auto library = registry::ReadString(
      registry::ClassesKey("CLSID\\" + StringFromGuid(clsid) + "\\InprocServer32"));
  const auto menu = registry::ReadDword(HostTaskKey(clsid), "MenuID");
  const auto command = registry::ReadDword(HostTaskKey(clsid), "ID");
  // A missing entry means that the task has no menu place. That is a success, and `place` stays as
  // the caller made it.
  if (!library || !menu || !command) return S_OK;

  PlugIn plug_in{};
  RETURN_IF_FAILED(LoadPlugIn(*library, &plug_in));
  if (!plug_in.resources || !plug_in.resources->menus.contains(*menu)) return S_OK;
  return CopyOut(place, Join(MenuPath(plug_in.resources->menus.at(*menu), *command), " > "));
}

// What `plover setup` calls the task.
std::string CommandLineName(const CLSID& clsid) {
  // A kind whose ProgID is not registered is passed over. A registered task that matches none gets
  // "-", as setup has no name for it.
  for (const TaskKind& kind : kTaskKinds) {
    CLSID known;
    if (Succeeded(CLSIDFromProgID(kind.prog_id, &known)) && known == clsid) {
      return std::string(kind.name);
    }
  }
  return "-";
}

// The row is filled in one step at the end, so a failure on the way leaves it empty.
HRESULT DescribeTask(const CLSID& clsid, std::vector<std::string>* row) {
  ComPtr<ISetupNetTask> task;
  BSTR display_name;
  std::string place;
  RETURN_IF_FAILED(CoCreateInstance(clsid, &task));
  RETURN_IF_FAILED(task->GetTaskDisplayName(&display_name));
  RETURN_IF_FAILED(ReadMenuPlace(clsid, &place));
  *row = {CommandLineName(clsid), display_name.ToUtf8(), place};
  return S_OK;
}

// In the order of their toolbar buttons.
std::vector<CLSID> RegisteredTasks() {
  std::vector<CLSID> tasks;
  for (const std::string& key : registry::SubKeys(kHostTasksKey)) {
    // Subkeys whose names are not GUIDs are skipped.
    if (const auto clsid = ParseGuid(key)) tasks.push_back(*clsid);
  }
  // Tasks with equal numbers keep the order of their registry keys. One without a number comes
  // first, because an empty optional compares less than any value.
  std::ranges::stable_sort(tasks, {}, [](const CLSID& clsid) {
    return registry::ReadDword(HostTaskKey(clsid), "StandardToolbarOrder");
  });
  return tasks;
}

}  // namespace

HRESULT ShowTasks() {
  // No database is involved, so the current folder serves as the project folder. The host has to
  // live while the tasks are created.
  const Host host({.project_folder = "."});
  std::vector<std::vector<std::string>> rows = {{"Task", "Display name", "Menu (place)"}};
  for (const CLSID& clsid : RegisteredTasks()) {
    const HRESULT status = DescribeTask(clsid, &rows.emplace_back());
    if (Failed(status)) return FailIn("the task " + StringFromGuid(clsid), status);
  }
  // The heading is always there, so a single row means that no task was found.
  if (rows.size() == 1) return Fail(E_FILENOTFOUND, "there is no plug-in in " + LibraryFolder());
  PrintColumns(rows);
  return S_OK;
}

}  // namespace plover::host
