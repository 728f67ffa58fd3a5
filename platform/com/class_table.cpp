/*
 * Finds the class object for a class id, first among the offers made in this process and then in
 * the library that the registry names. ClassRegistration objects enter themselves in a shared list
 * when made and leave it when destroyed, and CoGetClassObject searches that list.
 */
#include "platform/com/class_table.h"

#include <vector>

#include "platform/library.h"
#include "platform/registry.h"

namespace plover {
namespace {

// Holds plain pointers and owns nothing; the destructor's erase keeps them from outliving their
// objects.
std::vector<const ClassRegistration*> registrations;

HRESULT GetClassObjectFromLibrary(const CLSID& clsid, ComPtr<IClassFactory>* factory) {
  const auto path = registry::ReadString(
      registry::ClassesKey("CLSID\\" + StringFromGuid(clsid) + "\\InprocServer32"));
  if (!path) return REGDB_E_CLASSNOTREG;
  PlugIn plug_in{};
  RETURN_IF_FAILED(LoadPlugIn(*path, &plug_in));
  return factory->Receive(
      [&](const IID& iid, void** object) { return plug_in.DllGetClassObject(clsid, iid, object); });
}

}  // namespace

ClassRegistration::ClassRegistration(const CLSID& clsid, ComPtr<IClassFactory> factory)
    : clsid_(clsid), factory_(std::move(factory)) {
  registrations.push_back(this);
}

ClassRegistration::~ClassRegistration() { std::erase(registrations, this); }

HRESULT CoGetClassObject(const CLSID& clsid, ComPtr<IClassFactory>* factory) {
  if (!factory) return E_POINTER;
  // Runs backwards so that the latest offer wins. The first match ends the search even when its
  // factory is null, so neither an older offer nor the registry is tried.
  for (auto offer = registrations.rbegin(); offer != registrations.rend(); ++offer) {
    if ((*offer)->clsid() != clsid) continue;
    *factory = (*offer)->factory();
    return *factory ? S_OK : REGDB_E_CLASSNOTREG;
  }
  return GetClassObjectFromLibrary(clsid, factory);
}

HRESULT CLSIDFromProgID(std::string_view prog_id, CLSID* clsid) {
  const auto text = registry::ReadString(registry::ClassesKey(prog_id) + "\\CLSID");
  const auto guid = ParseGuid(text.value_or(""));
  return guid ? CopyOut(clsid, *guid) : CO_E_CLASSSTRING;
}

}  // namespace plover
