#pragma once

#include "host/services/host_state.h"

namespace plover::host {

// The class object of CLSID_HostAutomation, whose objects add to the state's warnings.
ComPtr<IClassFactory> AutomationFactory(SharedState state);

}  // namespace plover::host
