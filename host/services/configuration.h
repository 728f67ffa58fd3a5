#pragma once

#include "host/services/host_state.h"

namespace plover::host {

// The class object of CLSID_ConfigureOrdo.
ComPtr<IClassFactory> ConfigurationFactory(SharedState state);

}  // namespace plover::host
