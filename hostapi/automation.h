// Messages of a run to the host.
#pragma once

#include "hostapi/database.h"

namespace plover {

// Answers both interfaces below.
inline constexpr CLSID CLSID_HostAutomation = Guid("{2946621C-DD81-4337-A173-0959D29F9F0C}");

enum class MessageKind : int32_t { kWarning = 2 };

struct IHostAutomationLink : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{803B97EF-FAD8-43C3-8BA1-01EAF33EF571}");

  // The database that the following messages are about.
  virtual HRESULT SetDatabase(IComDatabase* database) = 0;
};

struct IHostAutomation : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{BB298941-15A5-41F7-9A2E-69DFF8D62BA1}");

  // Passes a text on to the user, without waiting.
  virtual HRESULT PostMessageText(const BSTR& text, MessageKind kind) = 0;
};

}  // namespace plover
