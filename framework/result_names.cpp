/*
 * Checks result names and proposes unique ones through the database's IDatabaseServices.
 */
#include "framework/result_names.h"

#include "framework/host_application.h"

namespace plover {

bool ResultNameExists(IDatabaseServices& services, const BSTR& name) {
  int32_t index = -1;
  // The index starts at -1, so success alone is not enough to count as found.
  return Succeeded(services.FindResult(name, 0, &index)) && index >= 0;
}

bool ProposeResultName(std::string& name, StringId default_name, IComDatabase* database) {
  const bool takes_default =
      name.empty() && IsHostSettingOn(&IHostConfiguration::get_UseDefaultNames);
  BSTR proposal = takes_default ? LoadString(default_name) : name;
  const auto services = As<IDatabaseServices>(database);
  if (proposal.IsEmpty() || !services || Failed(MakeUniqueResultName(*services, proposal))) {
    return false;
  }
  // Assigned only after success, so a failed proposal leaves the caller's text untouched.
  name = proposal.ToUtf8();
  return true;
}

}  // namespace plover
