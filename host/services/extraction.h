#pragma once

#include "hostapi/extraction.h"
#include "platform/com/class_table.h"

namespace plover::host {

// The class object of CLSID_ExtractionTask.
ComPtr<IClassFactory> ExtractionTaskFactory();

// The host's task queue. It runs an extraction at once, within the call.
ComPtr<ITaskPusher> MakeTaskPusher();

}  // namespace plover::host
