#pragma once

#include "platform/com/bstr.h"
#include "platform/com/unknown.h"

namespace plover {

// The display of a task whose client site offers none.
inline constexpr CLSID CLSID_DefaultProgress = Guid("{55073B86-97AA-4284-B595-7BE63C4E038E}");

struct ITaskProgress : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{A003857D-55EE-474F-8D0F-1C3CB43965CC}");

  // Starts a phase of the run at 0 percent. A run may have several.
  virtual HRESULT Start(const BSTR& title) = 0;
  // The percent may pass 100. PROGRESS_E_CANCELLED when the user has cancelled.
  virtual HRESULT Step(int16_t percent) = 0;
  // Closes the display, started or not.
  virtual HRESULT Finish(bool cancelled) = 0;
};

}  // namespace plover
