// What a task tells its client site. A site may also answer ITaskProgress.
#pragma once

#include "platform/com/dispatch.h"

namespace plover {

struct IScriptRecorder : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{D0C5711B-F20C-4284-AA0A-6046CB03A93E}");

  // The script that repeats one pass. It starts with a line break, and its lines with a tab.
  virtual HRESULT RecordScript(const BSTR& script) = 0;
};

struct IClientFiles : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{05CF7D75-4D75-4BDB-AAB5-42115B47774C}");

  // The databases of a finished run, named as the user named them and joined with "|".
  virtual HRESULT FilesCreated(const BSTR& names) = 0;
  // Takes a task into the host's batch.
  virtual HRESULT AddToBatch(IDispatch* task) = 0;
};

struct IResultNotify : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{616A32E7-D758-4526-890E-D3D2074C78EA}");

  // The result of a finished run.
  virtual HRESULT ResultCreated(const BSTR& name, const BSTR& id) = 0;
};

}  // namespace plover
