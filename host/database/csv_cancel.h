#pragma once

#include <cstdint>

#include "host/database/csv.h"
#include "hostapi/status.h"
#include "platform/com/error_info.h"

namespace plover::host {

// Asks at the first row, and then every so many.
inline HRESULT CheckCancel(const CancelCheck& cancelled, uint64_t row) {
  constexpr uint64_t kRowsPerCheck = 4096;
  if (row % kRowsPerCheck != 0 || !cancelled || !cancelled()) return S_OK;
  return Fail(TASK_E_CANCELLED, "cancelled");
}

}  // namespace plover::host
