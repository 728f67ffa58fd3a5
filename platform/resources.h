// Resources: the tables that are compiled into a plug-in.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace plover {

using ResourceId = uint32_t;
using StringId = uint32_t;

struct StringEntry {
  StringId id;
  std::string_view text;
};
using StringTable = std::span<const StringEntry>;

struct MenuItem {
  std::string_view text;
  uint32_t command = 0;           // 0 for a popup
  std::vector<MenuItem> items{};  // of a popup
};

// A picture as rows of characters; the palette gives each its 0xRRGGBB, and any other is clear.
struct Image {
  std::map<char, uint32_t> palette;
  std::vector<std::string_view> rows;
};

struct Toolbar {
  Image bitmap;
  std::vector<uint32_t> commands;
};

struct FileVersion {
  uint32_t most_significant;
  uint32_t least_significant;
};

struct Resources {
  std::vector<StringTable> strings;
  std::map<ResourceId, MenuItem> menus{};
  std::map<ResourceId, Toolbar> toolbars{};
  std::map<ResourceId, registry::Script> registry_scripts{};
  std::optional<FileVersion> version{};

  // Empty when no table has the id.
  std::string_view String(StringId id) const;
};

// Puts the arguments in place of %1, %2 and so on. Placeholders inside an argument stay.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> values);

// What follows is hidden, which binds each library to its own resources when it is linked.
#pragma GCC visibility push(hidden)

// Defined once by every plug-in.
const Resources& ModuleResources();

inline std::string LoadString(StringId id) { return std::string(ModuleResources().String(id)); }

inline std::string FormatString(StringId id, std::initializer_list<std::string_view> values) {
  return FillPlaceholders(ModuleResources().String(id), values);
}

#pragma GCC visibility pop

}  // namespace plover
