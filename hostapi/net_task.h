// What the host asks of a task object to run it.
#pragma once

#include "hostapi/data_collection.h"
#include "platform/com/type_info.h"

namespace plover {

struct INetTask : Extends<IDispatch> {
  static constexpr IID kIid = Guid("{FDF472B1-6078-4A29-ACB5-744B6295B26A}");
  static const TypeInfo& Type();

  // Checks the settings. A failed check leaves its text in the error information only.
  virtual HRESULT Validate() = 0;
  // Adds the databases that the task was set to create to the host's project, once.
  virtual HRESULT HandOverOutputDatabases() = 0;
};

struct ISetupNetTask : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{7A3A1243-E778-4743-A0F0-B87D9D96CF3E}");

  // Validates the settings and carries the task out.
  virtual HRESULT Run() = 0;
  // The task's name as its registry key gives it.
  virtual HRESULT GetTaskDisplayName(BSTR* name) = 0;
  // The item that the task has left for the host; S_FALSE when there is none.
  virtual HRESULT GetNetObject(ComPtr<IDataItem>* item) = 0;
  // An object that the task keeps alive for the host.
  virtual HRESULT SetNetObject(IUnknown* object) = 0;
};

struct IParallelTask : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{E16F1E42-27F1-4269-B497-3920C1AABBF3}");

  // Returns the stored status of a run.
  virtual HRESULT GetParallelStatus() = 0;
  // Sets it to S_OK.
  virtual HRESULT ResetParallelStatus() = 0;
  // The same as `GetParallelStatus`.
  virtual HRESULT GetParallelStatusEx() = 0;
  virtual HRESULT Reserved6() = 0;
  virtual HRESULT Reserved7() = 0;
};

}  // namespace plover
