// The host's document behind an open database. It is a running object under its file's path.
#pragma once

#include "platform/com/bstr.h"
#include "platform/com/unknown.h"

namespace plover {

struct IOrdoMergedDocument : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{56366279-7158-4105-B13C-78E03E0BC550}");

  // The name under which others know the database: its folder's name, "/" and its file name.
  virtual HRESULT get_SharedName(BSTR* name) = 0;
};

struct IOrdoDocument : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{DC2DF1A0-E22E-4143-9F9F-7D9700710DCF}");

  // A task has opened the document's file by name.
  virtual HRESULT TaskOpened() = 0;
  // A task that held the document closes, and says whether its last run made a result.
  virtual HRESULT TaskClosed(bool made_result) = 0;
};

}  // namespace plover
