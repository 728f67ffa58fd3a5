#pragma once

#include "host/services/task_session.h"

namespace plover::host {

// Prints the warnings of a run, the files that it has created, and its result.
HRESULT PrintRun(const FinishedRun& run);

}  // namespace plover::host
