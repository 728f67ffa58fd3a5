// A task object as the host sees it.
#pragma once

#include <span>
#include <string>

#include "framework/init_task_impl.h"
#include "framework/persist_stream_impl.h"
#include "hostapi/net_task.h"
#include "platform/com/error_info.h"
#include "platform/com/object.h"

namespace plover {

// Leaves `Validate` and `HandOverOutputDatabases` to the task class.
class INetTaskImpl : public IDispatchImpl<INetTask> {
 protected:
  // Lists all these databases in the host's project or none. After a success it does nothing.
  HRESULT HandOver(std::span<const std::string> names);

 private:
  bool handed_over_ = false;
};

// Leaves `Run` to the task class.
class ISetupNetTaskImpl : public ISetupNetTask {
 public:
  HRESULT GetTaskDisplayName(BSTR* name) override;
  HRESULT GetNetObject(ComPtr<IDataItem>* item) override;
  HRESULT SetNetObject(IUnknown* object) override;

 protected:
  explicit ISetupNetTaskImpl(const ClassInfo& info) : info_(info) {}

 private:
  const ClassInfo& info_;
  BSTR display_name_;
  ComPtr<IUnknown> object_from_host_;
};

// Puts a task object together. `Protocol` is IInitTaskImpl or IFieldsSelectorImpl.
template <class Dual, template <class> class Protocol = IInitTaskImpl>
class clTaskCtrl : public Protocol<Dual>,
                   public ISupportErrorInfo,
                   public IPersistStreamImpl,
                   public IParallelTask,
                   public INetTaskImpl,
                   public ISetupNetTaskImpl {
 public:
  using Interfaces = InterfaceList<Dual, IDispatch, ISupportErrorInfo, IInitTask, ISetupTask,
                                   ITaskInput, IAppErrorInfo, IPersistStream, IPersist,
                                   IParallelTask, INetTask, ISetupNetTask>;
  PLOVER_ONE_IDENTITY;

  HRESULT InterfaceSupportsErrorInfo(const IID& iid) override {
    return iid == Dual::kIid || iid == IInitTask::kIid || iid == ISetupTask::kIid ? S_OK : S_FALSE;
  }

  // Runs happen within `Run`, which returns their status, so the stored one is always S_OK.
  HRESULT GetParallelStatus() override { return this->Errors().RecordError(S_OK); }
  HRESULT ResetParallelStatus() override { return GetParallelStatus(); }
  HRESULT GetParallelStatusEx() override { return GetParallelStatus(); }
  HRESULT Reserved6() override { return S_OK; }
  HRESULT Reserved7() override { return S_OK; }

 protected:
  explicit clTaskCtrl(const ClassInfo& info,
                      AppErrorRecord::Texts texts = AppErrorRecord::Texts::kOwnFirst)
      : Protocol<Dual>(info, texts), IPersistStreamImpl(info), ISetupNetTaskImpl(info) {}
};

}  // namespace plover
