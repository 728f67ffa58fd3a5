#include "platform/com/running_objects.h"

#include <vector>

#include "platform/files.h"

namespace plover {
namespace {

std::vector<const RunningObjectEntry*> entries;

}  // namespace

RunningObjectEntry::RunningObjectEntry(std::string_view file, IUnknown* object)
    : file_(AbsolutePath(file)), object_(object) {
  entries.push_back(this);
}

RunningObjectEntry::~RunningObjectEntry() { std::erase(entries, this); }

ComPtr<IUnknown> GetRunningObject(std::string_view file) {
  const std::string path = AbsolutePath(file);
  for (const RunningObjectEntry* entry : entries) {
    if (entry->file_ == path) return entry->object_;
  }
  return nullptr;
}

}  // namespace plover
