#pragma once

#include "platform/com/type_info.h"

namespace plover {

// The failure that a task or result object has recorded.
struct IAppErrorInfo : Extends<IDispatch> {
  static constexpr IID kIid = Guid("{C9834544-796D-44AE-A939-CAE19066728B}");
  static const TypeInfo& Type();

  // 1 once a failure has been recorded, else 0.
  virtual HRESULT get_GetErrorCode(int32_t* code) = 0;
  // The text of the first failure.
  virtual HRESULT get_GetErrorString(BSTR* text) = 0;
  // The status recorded last, be it a success.
  virtual HRESULT get_GetHResult(int32_t* status) = 0;
};

}  // namespace plover
