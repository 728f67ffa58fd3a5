/*
 * Builds the resource set of a plug-in from the parts that differ by task. The helpers fix the
 * menu path and the colours of the button, and the menu item and both toolbars are tied to the
 * same command, so one handler serves them.
 */
#include "analysis/task_resources.h"

#include "analysis/setup/strings.h"
#include "dialogs/strings.h"
#include "framework/strings.h"

namespace plover {
namespace {

Toolbar ToolbarOf(const std::vector<std::string_view>& rows) {
  return {{{{'#', 0x404040}, {'o', 0x1F5FBF}, {'+', 0xD03020}}, rows}, {kTaskCommand}};
}

MenuItem MenuAround(std::string_view item) {
  // The "80" here and the "40" below are places in the menu, not part of the captions.
  const MenuItem methods{.text = "Er&gänzende Statistikmethoden..., 80",
                         .items = {{.text = item, .command = kTaskCommand}}};
  return {.text = "&Analyse, 40", .items = {methods}};
}

}  // namespace

Resources MakeTaskResources(const TaskResourceInfo& info) {
  // Each version word holds two numbers of 16 bits: major 2 and minor 5 give 0x00020005.
  Resources resources{
      .strings = info.strings,
      .menus = {{kTaskMenu, MenuAround(info.menu_item)}},
      .toolbars = {{kSmallToolbar, ToolbarOf(info.small_bitmap)},
                   {kLargeToolbar, ToolbarOf(info.large_bitmap)}},
      .registry_scripts =
          {
              {kServerScript, ServerScript(info.server)},
              {info.task_class.registry_script,
               TaskClassScript(info.server, info.task_class, info.placement)},
              {info.result_class.registry_script, ClassScript(info.server, info.result_class)},
          },
      .version = FileVersion{PLOVER_VERSION_MAJOR << 16 | PLOVER_VERSION_MINOR,
                             PLOVER_VERSION_PATCH << 16},
  };
  // The shared tables go behind the caller's own.
  resources.strings.insert(resources.strings.end(),
                           {FrameworkStrings(), DialogStrings(), SetupStrings()});
  return resources;
}

}  // namespace plover
