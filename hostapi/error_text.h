#pragma once

#include "platform/com/bstr.h"
#include "platform/com/unknown.h"

namespace plover {

inline constexpr CLSID CLSID_ErrorTextLookup = Guid("{6D173477-276F-4741-A68C-69695E76C6B4}");

struct IErrorTextLookup : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{8BF81741-B38C-4642-AAB1-D85EFE3AE6A6}");

  // S_OK and the text for one of the host's TASK_E_ statuses; S_FALSE for any other.
  virtual HRESULT GetErrorText(HRESULT status, BSTR* text) = 0;
};

}  // namespace plover
