#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plover::test {

// A new empty folder, removed with all in it at the end. Its name holds a dot and a blank, which
// code that takes paths apart must cope with.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  // Without a name, the folder itself with a separator at its end.
  std::string Path(std::string_view name = {}) const { return path_ + std::string(name); }
  // Returns the path of the file.
  std::string Write(std::string_view name, std::string_view content) const;
  std::string Read(std::string_view name) const;
  // The names of the files in it, sorted.
  std::vector<std::string> Files() const;

 private:
  std::string path_;
};

}  // namespace plover::test
