// The registry. It lives in memory: the host fills it each time it starts.
//
// A key is named by its path from a root, joined with backslashes. Names of keys and values ignore
// case, and the value with the empty name is the key's default value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace plover::registry {

using Value = std::variant<std::string, uint32_t>;

// The path of `name` below HKEY_CLASSES_ROOT.
std::string ClassesKey(std::string_view name);

bool KeyExists(std::string_view key);
// Creates the key and its missing parents.
void CreateKey(std::string_view key);
// Removes the key with all below it.
void DeleteKey(std::string_view key);
// The names of the keys directly below `key`, sorted.
std::vector<std::string> SubKeys(std::string_view key);

// Creates the key when it is missing.
void SetValue(std::string_view key, std::string_view name, Value value);
// Nothing when the value is missing or of the other type.
std::optional<std::string> ReadString(std::string_view key, std::string_view name = {});
std::optional<uint32_t> ReadDword(std::string_view key, std::string_view name);

// The keys that a library owns, with their values.
struct ScriptKey {
  std::string path;
  std::vector<std::pair<std::string, Value>> values{};
};
using Script = std::vector<ScriptKey>;

// In a script, the text value that stands for the library's own path.
inline constexpr std::string_view kModulePlaceholder = "%MODULE%";

void RegisterScript(const Script& script, std::string_view module_path);
void UnregisterScript(const Script& script);

}  // namespace plover::registry
