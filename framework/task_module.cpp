/*
 * Hands out class factories for the plug-in's task and result, and updates their registry entries.
 */
#include "framework/task_module.h"

namespace plover {

HRESULT clTaskModule::GetClassObject(const CLSID& clsid, const IID& iid, void** object) const {
  // Clears the output first, so an unknown class leaves it null.
  RETURN_IF_FAILED(CopyOut(object, nullptr));
  for (const ServedClass& served : {task_, result_}) {
    if (served.info.clsid == clsid) return served.make_factory()->QueryInterface(iid, object);
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT clTaskModule::UpdateRegistry(Registration action) const {
  // The first failure ends the sequence; steps already done are not undone.
  RETURN_IF_FAILED(plover::UpdateRegistry(kServerScript, action));
  RETURN_IF_FAILED(UpdateTaskRegistry(task_.info, action));
  return plover::UpdateRegistry(result_.info.registry_script, action);
}

}  // namespace plover
