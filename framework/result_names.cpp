#include "framework/result_names.h"

#include "hostapi/configuration.h"
#include "platform/com/class_table.h"

namespace plover {
namespace {

bool HostProposesNames() {
  ComPtr<IHostConfiguration> configuration;
  BOOL on = 0;
  return Succeeded(CoCreateInstance(CLSID_ConfigureOrdo, &configuration)) &&
         Succeeded(configuration->get_UseDefaultNames(&on)) && on;
}

}  // namespace

bool ResultNameExists(IDatabaseServices& services, const BSTR& name) {
  int32_t index = -1;
  return Succeeded(services.FindResult(name, 0, &index)) && index >= 0;
}

HRESULT MakeUniqueResultName(IDatabaseServices& services, BSTR& name, uint32_t counter,
                             std::optional<int32_t> skip) {
  const std::string base = name.ToUtf8();
  for (;; ++counter) {
    if (counter > 0) name = base + std::to_string(counter);
    int32_t index = -1;
    RETURN_IF_FAILED(services.FindResult(name, 0, &index));
    if (index >= 0 && index == skip) RETURN_IF_FAILED(services.FindResult(name, index + 1, &index));
    if (index < 0) return S_OK;
  }
}

bool ProposeResultName(std::string& name, StringId default_name, IComDatabase* database) {
  BSTR proposal = name.empty() && HostProposesNames() ? LoadString(default_name) : name;
  const auto services = As<IDatabaseServices>(database);
  if (proposal.IsEmpty() || !services || Failed(MakeUniqueResultName(*services, proposal))) {
    return false;
  }
  name = proposal.ToUtf8();
  return true;
}

}  // namespace plover
