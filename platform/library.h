// Plug-ins as shared libraries.
#pragma once

#include <string>
#include <string_view>

#include "platform/com/class_table.h"
#include "platform/resources.h"

// The four functions that a plug-in exports.
extern "C" {
#pragma GCC visibility push(default)
// The class object of one of the plug-in's classes, or CLASS_E_CLASSNOTAVAILABLE.
plover::HRESULT DllGetClassObject(const plover::CLSID& clsid, const plover::IID& iid, void** out);
// S_OK when none of the plug-in's objects is alive, else S_FALSE.
plover::HRESULT DllCanUnloadNow();
// Writes the plug-in's keys into the registry.
plover::HRESULT DllRegisterServer();
// Removes them again.
plover::HRESULT DllUnregisterServer();
#pragma GCC visibility pop
}

namespace plover {

struct PlugIn {
  decltype(&::DllGetClassObject) DllGetClassObject;
  decltype(&::DllCanUnloadNow) DllCanUnloadNow;
  decltype(&::DllRegisterServer) DllRegisterServer;
  decltype(&::DllUnregisterServer) DllUnregisterServer;
  const Resources* resources;  // null when the plug-in published none
};

// Loads a plug-in, which then stays loaded. A failure sets the error information.
HRESULT LoadPlugIn(const std::string& path, PlugIn* plug_in);

// Loads any library of ours and finds one function in it. A failure sets the error information.
HRESULT LoadFunction(const std::string& path, const char* name, void** function);

// Called by a plug-in while it is loaded, so that the host can read its menus and toolbars.
void PublishResources(const Resources& resources);

// The absolute path of the library or program that holds a static object.
std::string ModulePathOf(const void* address);

// The folder of this layer's library, beside which the plug-ins lie; ends in a separator.
std::string LibraryFolder();

}  // namespace plover
