#pragma once

#include "platform/storage.h"

namespace plover {

// Saves a task object into a result's or an output database's storage. An object that cannot be
// saved leaves no stream; one that is not persistent at all is no failure.
HRESULT SaveTaskObject(IUnknown* task_object, IStorage& storage);

}  // namespace plover
