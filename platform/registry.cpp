#include "platform/registry.h"

#include <map>

#include "platform/text.h"

namespace plover::registry {
namespace {

// Both maps go by the upper-case name.
struct Key {
  std::string name;
  std::map<std::string, Value> values;
  std::map<std::string, Key> children;
};

Key root;

enum class Missing { kGiveUp, kCreate };

Key* Find(std::string_view path, Missing missing = Missing::kGiveUp) {
  Key* key = &root;
  while (!path.empty()) {
    const std::string_view name = path.substr(0, path.find('\\'));
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    const std::string upper = ToUpper(name);
    if (!key->children.contains(upper)) {
      if (missing == Missing::kGiveUp) return nullptr;
      key->children[upper].name = name;
    }
    key = &key->children.at(upper);
  }
  return key;
}

template <class Type>
std::optional<Type> Read(std::string_view path, std::string_view name) {
  const Key* key = Find(path);
  if (!key) return std::nullopt;
  const auto value = key->values.find(ToUpper(name));
  if (value == key->values.end() || !std::holds_alternative<Type>(value->second)) {
    return std::nullopt;
  }
  return std::get<Type>(value->second);
}

}  // namespace

std::string ClassesKey(std::string_view name) { return "HKEY_CLASSES_ROOT\\" + std::string(name); }

bool KeyExists(std::string_view key) { return Find(key) != nullptr; }

void CreateKey(std::string_view key) { Find(key, Missing::kCreate); }

void DeleteKey(std::string_view key) {
  const size_t name_start = key.rfind('\\') + 1;
  if (Key* parent = Find(key.substr(0, name_start))) {
    parent->children.erase(ToUpper(key.substr(name_start)));
  }
}

std::vector<std::string> SubKeys(std::string_view key) {
  std::vector<std::string> names;
  if (const Key* parent = Find(key)) {
    for (const auto& [upper, child] : parent->children) names.push_back(child.name);
  }
  return names;
}

void SetValue(std::string_view key, std::string_view name, Value value) {
  Find(key, Missing::kCreate)->values[ToUpper(name)] = std::move(value);
}

std::optional<std::string> ReadString(std::string_view key, std::string_view name) {
  return Read<std::string>(key, name);
}

std::optional<uint32_t> ReadDword(std::string_view key, std::string_view name) {
  return Read<uint32_t>(key, name);
}

void RegisterScript(const Script& script, std::string_view module_path) {
  const Value placeholder = std::string(kModulePlaceholder);
  for (const ScriptKey& key : script) {
    CreateKey(key.path);
    for (const auto& [name, value] : key.values) {
      SetValue(key.path, name, value == placeholder ? Value(std::string(module_path)) : value);
    }
  }
}

void UnregisterScript(const Script& script) {
  for (const ScriptKey& key : script) DeleteKey(key.path);
}

}  // namespace plover::registry
