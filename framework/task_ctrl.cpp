/*
 * Registers a task's output databases with the host and answers the host's queries for its display
 * name and data objects.
 */
#include "framework/task_ctrl.h"

#include "framework/host_files.h"
#include "framework/registration.h"
#include "framework/strings.h"

namespace plover {

HRESULT INetTaskImpl::HandOver(std::span<const std::string> names) {
  if (handed_over_) return S_OK;
  for (size_t done = 0; done < names.size(); ++done) {
    if (const HRESULT status = HostRegisterDatabase(names[done]); Failed(status)) {
      // Undoes the earlier registrations, leaving out the one that failed: if the third name
      // fails, `done` is 2 and the first two are removed.
      for (const std::string& name : names.first(done)) HostUnregisterDatabase(name);
      return status;
    }
  }
  handed_over_ = true;
  return S_OK;
}

HRESULT ISetupNetTaskImpl::GetTaskDisplayName(BSTR* name) {
  if (!name) return E_POINTER;
  // The registry is read until a name is found; later calls use the stored copy.
  if (display_name_.IsNull()) {
    const std::optional<std::string> registered = ReadTaskDisplayName(info_.clsid);
    if (!registered) return ReportError(info_, text::kNoRegistryEntry);
    display_name_ = *registered;
  }
  return CopyOut(name, display_name_);
}

// A task's figures go into its result, so it never leaves an item here.
HRESULT ISetupNetTaskImpl::GetNetObject(ComPtr<IDataItem>* item) {
  // `*item` is not written, so callers must not take S_FALSE for a delivered item.
  return item ? S_FALSE : E_POINTER;
}

HRESULT ISetupNetTaskImpl::SetNetObject(IUnknown* object) {
  return object ? CopyIn(object_from_host_, object) : E_POINTER;
}

}  // namespace plover
