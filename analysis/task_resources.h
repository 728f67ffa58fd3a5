#pragma once

#include <string_view>
#include <vector>

#include "framework/registration.h"
#include "platform/resources.h"

namespace plover {

// What differs between the resources of the three plug-ins.
struct TaskResourceInfo {
  ServerInfo server;
  const ClassInfo& task_class;
  const ClassInfo& result_class;
  TaskPlacement placement;
  std::string_view menu_item;  // a number behind a comma is its place in the menu
  std::vector<StringTable> strings;
  // The toolbar button, 16 x 15 and 24 x 23: "#" for the axes, "o" for data, "+" for the model.
  std::vector<std::string_view> small_bitmap;
  std::vector<std::string_view> large_bitmap;
};

// Adds what they share: strings, the menu around the item, registry scripts and the version.
Resources MakeTaskResources(const TaskResourceInfo& info);

}  // namespace plover
