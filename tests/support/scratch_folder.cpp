/*
 * Makes a folder in the system's temporary directory, and reads and writes whole files there, byte
 * for byte. The path is fixed by the constructor, and the other methods build on it.
 */
#include "tests/support/scratch_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace plover::test {

ScratchFolder::ScratchFolder()
    : path_(std::filesystem::temp_directory_path() / "plover test.XXXXXX") {
  // mkdtemp fills in the six X in place and wants them last, so the separator is added afterwards.
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
  path_ += '/';
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // A test may have made the folder read-only, which would stop the removal. Errors are dropped
  // because a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::Write(std::string_view name, std::string_view content) const {
  std::ofstream(Path(name), std::ios::binary) << content;
  return Path(name);
}

std::string ScratchFolder::Read(std::string_view name) const {
  std::ostringstream content;
  content << std::ifstream(Path(name), std::ios::binary).rdbuf();
  return content.str();
}

std::vector<std::string> ScratchFolder::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace plover::test
