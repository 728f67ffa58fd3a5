/*
 * Brings a task to life in a fixed order: class lookup, creation, database, client site. `task` is
 * written only after the last step has succeeded; until then `created` owns the object and
 * releases it on an early return.
 */
#include "host/services/tasks.h"

#include "platform/com/error_info.h"

namespace plover::host {

HRESULT CreateTask(const TaskKind& kind, IComDatabase& database, const ClientSite& site,
                   ComPtr<IDispatch>* task) {
  CLSID clsid;
  if (const HRESULT status = CLSIDFromProgID(kind.prog_id, &clsid); Failed(status)) {
    return Fail(status, "the plug-in of the " + std::string(kind.name) + " task is not installed");
  }
  ComPtr<IDispatch> created;
  // A named variable, because the argument list below points to it.
  const VARIANT site_object = ComPtr<IUnknown>(site.object());
  RETURN_IF_FAILED(CoCreateInstance(clsid, &created));
  RETURN_IF_FAILED(PutByName(*created, "Database", ComPtr<IUnknown>(&database)));
  RETURN_IF_FAILED(
      InvokeByName(*created, "SetClientSite", InvokeKind::kCall, {&site_object, 1}, nullptr));
  return CopyOut(task, created);
}

}  // namespace plover::host
