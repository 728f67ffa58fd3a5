// The parts of a path, as the dialogs show them. Both "/" and "\" separate folders.
#pragma once

#include <string>
#include <string_view>

namespace plover {

class clFileSystem {
 public:
  // What follows the last separator.
  static std::string GetFileName(std::string_view path);
  // What follows the file name's last "."; a "." that starts the name begins no extension.
  static std::string GetFileExtension(std::string_view path);
  // The file name without its extension and the "." before it.
  static std::string GetFileTitle(std::string_view path);
};

}  // namespace plover
