#include "platform/library.h"

#include <dlfcn.h>

#include <map>

#include "platform/com/error_info.h"
#include "platform/files.h"

namespace plover {
namespace {

std::map<std::string, const Resources*> resources_by_module;

template <class Function>
HRESULT LoadExport(const std::string& path, const char* name, Function* function) {
  void* address = nullptr;
  RETURN_IF_FAILED(LoadFunction(path, name, &address));
  return CopyOut(function, reinterpret_cast<Function>(address));
}

}  // namespace

HRESULT LoadFunction(const std::string& path, const char* name, void** function) {
  // The handle is never closed: objects and tables of the library may be in use until the end.
  void* library = dlopen(AbsolutePath(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return Fail(CO_E_DLLNOTFOUND, dlerror());
  *function = dlsym(library, name);
  return *function ? S_OK : Fail(CO_E_ERRORINDLL, path + " has no function " + name);
}

HRESULT LoadPlugIn(const std::string& path, PlugIn* plug_in) {
  RETURN_IF_FAILED(LoadExport(path, "DllGetClassObject", &plug_in->DllGetClassObject));
  RETURN_IF_FAILED(LoadExport(path, "DllCanUnloadNow", &plug_in->DllCanUnloadNow));
  RETURN_IF_FAILED(LoadExport(path, "DllRegisterServer", &plug_in->DllRegisterServer));
  RETURN_IF_FAILED(LoadExport(path, "DllUnregisterServer", &plug_in->DllUnregisterServer));
  const auto* inside = reinterpret_cast<const void*>(plug_in->DllGetClassObject);
  plug_in->resources = resources_by_module[ModulePathOf(inside)];
  return S_OK;
}

void PublishResources(const Resources& resources) {
  resources_by_module[ModulePathOf(&resources)] = &resources;
}

std::string ModulePathOf(const void* address) {
  Dl_info module{};
  return dladdr(address, &module) != 0 ? AbsolutePath(module.dli_fname) : std::string();
}

std::string LibraryFolder() { return SplitPath(ModulePathOf(&resources_by_module)).folder; }

}  // namespace plover
