#include "platform/ui/help.h"

#include <cstdlib>
#include <fstream>

#include "platform/files.h"
#include "platform/library.h"
#include "platform/ui/window_system.h"

namespace plover::ui {
namespace {

// Empty when there is none.
std::string ReadPage(std::string_view path, uint32_t context) {
  std::ifstream file(NativePath(path));
  std::string page;
  bool inside = false;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with('[')) {
      inside = std::strtoul(line.c_str() + 1, nullptr, 0) == context;
    } else if (inside) {
      page += line + "\n";
    }
  }
  return page;
}

}  // namespace

std::string HelpFolder() { return AbsolutePath(LibraryFolder() + "../share/plover/help") + "/"; }

bool HtmlHelp(std::string_view path, uint32_t context) {
  const std::string page = ReadPage(path, context);
  WindowSystem* system = nullptr;
  if (page.empty() || Failed(GetWindowSystem(&system))) return false;
  system->ShowHelpPage(page);
  return true;
}

void ShowContextHelp(std::string_view folder, uint32_t context) {
  const std::string path = std::string(folder).append(kHelpFileName);
  if (!HtmlHelp(path, context)) HtmlHelp(path, kDefaultTopic);
}

}  // namespace plover::ui
