// The statuses that the host and its tasks share.
#pragma once

#include "platform/com/hresult.h"

namespace plover {

inline constexpr HRESULT TASK_E_CANCELLED = MakeHResult(0x830003B1);
inline constexpr HRESULT TASK_E_UNAVAILABLE = MakeHResult(0x830003B3);
inline constexpr HRESULT TASK_E_NODATAFILE = MakeHResult(0x830003B4);
inline constexpr HRESULT TASK_E_OPENFAILED = MakeHResult(0x830003BB);
inline constexpr HRESULT TASK_E_NOINPUT = MakeHResult(0x830003BC);
inline constexpr HRESULT TASK_E_NOOUTPUT = MakeHResult(0x830003BD);

// The answer of a progress display whose user cancelled.
inline constexpr HRESULT PROGRESS_E_CANCELLED = MakeHResult(0x830003EF);

// Successes that carry a remark for the host. A run passes them on unchanged.
inline constexpr HRESULT TASK_S_REMARK1 = MakeHResult(0x030003D8);
inline constexpr HRESULT TASK_S_REMARK2 = MakeHResult(0x030003D9);

}  // namespace plover
