// The table through which an open document is found by the name of its file.
#pragma once

#include <string>
#include <string_view>

#include "platform/com/unknown.h"

namespace plover {

// Lists `object` under `file` for as long as the entry lives. It holds no reference.
class RunningObjectEntry {
 public:
  RunningObjectEntry(std::string_view file, IUnknown* object);
  RunningObjectEntry(const RunningObjectEntry&) = delete;
  RunningObjectEntry& operator=(const RunningObjectEntry&) = delete;
  ~RunningObjectEntry();

 private:
  friend ComPtr<IUnknown> GetRunningObject(std::string_view file);

  std::string file_;
  IUnknown* object_;
};

// Null when nothing is listed under `file`.
ComPtr<IUnknown> GetRunningObject(std::string_view file);

}  // namespace plover
