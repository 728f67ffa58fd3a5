// What makes a library a plug-in. Compiled into each of them, and into nothing else.
#include "framework/task_module.h"
#include "platform/library.h"

namespace {

using plover::HRESULT;
using plover::Registration;

const plover::clTaskModule this_module = [] {
  plover::PublishResources(plover::ModuleResources());
  return plover::InitInstance();
}();

}  // namespace

HRESULT DllGetClassObject(const plover::CLSID& clsid, const plover::IID& iid, void** out) {
  return this_module.GetClassObject(clsid, iid, out);
}

HRESULT DllCanUnloadNow() {
  return plover::module_lock_count == 0 ? plover::S_OK : plover::S_FALSE;
}

HRESULT DllRegisterServer() { return this_module.UpdateRegistry(Registration::kRegister); }

HRESULT DllUnregisterServer() { return this_module.UpdateRegistry(Registration::kUnregister); }
