#include "platform/ui/window_system.h"

#include <cstdlib>
#include <vector>

#include "platform/com/error_info.h"
#include "platform/library.h"
#include "platform/text.h"

namespace plover::ui {
namespace {

constexpr char kModuleName[] = "plover_windows.so";

WindowSystem* open_system = nullptr;

// What the environment says about the display, each as NAME=value.
std::vector<std::string> DisplaySettings() {
  std::vector<std::string> settings;
  for (const std::string name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name.c_str());
    if (value && *value) settings.push_back(name + "=" + value);
  }
  return settings;
}

}  // namespace

HRESULT StartWindows() {
  if (open_system) return S_OK;
  const std::vector<std::string> settings = DisplaySettings();
  if (settings.empty()) {
    return Fail(E_FAIL, "there is no display to show a window on (DISPLAY is not set)");
  }
  void* open = nullptr;
  RETURN_IF_FAILED(LoadFunction(LibraryFolder() + kModuleName, "OpenWindowSystem", &open));
  open_system = reinterpret_cast<decltype(&OpenWindowSystem)>(open)();
  if (open_system) return S_OK;
  return Fail(E_FAIL, "the display cannot be opened (" + Join(settings, ", ") + ")");
}

HRESULT GetWindowSystem(WindowSystem** system) {
  RETURN_IF_FAILED(StartWindows());
  return CopyOut(system, open_system);
}

}  // namespace plover::ui
