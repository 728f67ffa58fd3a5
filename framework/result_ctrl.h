// A result object as the host sees it.
#pragma once

#include "framework/app_error_record.h"
#include "framework/host_application.h"
#include "framework/host_files.h"
#include "framework/persist_stream_impl.h"
#include "framework/result_names.h"
#include "framework/strings.h"
#include "hostapi/result_storage.h"
#include "platform/com/error_info.h"
#include "platform/com/object.h"
#include "platform/files.h"

namespace plover {

// Implements IResults, which `Dual` extends, but for the ProgID of the viewer.
template <class Dual>
class IResultsImpl : public IAppErrorInfoImpl<Dual> {
 public:
  // A null `name` goes straight to CopyOut, as in the other getters here that add no check of
  // their own.
  HRESULT get_ResultName(BSTR* name) override { return CopyOut(name, base_.result_name); }
  // The name is stored first and then made unique in place, so the database must be attached
  // beforehand. Without IDatabaseServices the name stays as given. A failure of
  // MakeUniqueResultName is returned, although the new name is already held.
  HRESULT SetResultName2(const BSTR& name) override {
    base_.result_name = name;
    const auto services = As<IDatabaseServices>(database_);
    return services ? MakeUniqueResultName(*services, base_.result_name) : S_OK;
  }

  HRESULT AttachDatabase(IComDatabase* database) override {
    if (!database) return E_POINTER;
    // The reference is taken before the path is read, so the database stays attached even if
    // get_PathName fails.
    database_ = database;
    BSTR path;
    RETURN_IF_FAILED(database->get_PathName(&path));
    // The folder is dropped: what is kept is the title of the path with the host's database
    // extension appended.
    base_.database_name = SplitPath(path.ToUtf8()).title + GetDatabaseFileExtension();
    // A database without a shared name is no failure, because GetDatabaseDisplayName falls back to
    // the file name.
    if (BSTR name; Succeeded(GetSharedName(*database, &name))) shared_name_ = name;
    return S_OK;
  }
  HRESULT get_DatabaseName(BSTR* name) override { return CopyOut(name, base_.database_name); }
  // The name under which the user knows the database.
  virtual HRESULT GetDatabaseDisplayName(BSTR* name) {
    return CopyOut(name, shared_name_.IsEmpty() ? base_.database_name : shared_name_);
  }

  HRESULT SetClientSite(IUnknown* site) override { return CopyIn(client_site_, site); }
  HRESULT GetClientSite(ComPtr<IUnknown>* site) override {
    // Only a missing site gets this error text; a null `site` is left to CopyOut.
    if (site && !client_site_) return this->ErrorRecord().ReportError(text::kNoClientSite);
    return CopyOut(site, client_site_);
  }

  HRESULT get_ResultID(BSTR* id) override {
    // An empty id is taken to mean that the result has not been saved.
    if (id && base_.result_id.IsEmpty()) return this->ErrorRecord().ReportError(text::kNotSavedYet);
    return CopyOut(id, base_.result_id);
  }
  HRESULT put_ResultID(const BSTR& id) override { return CopyIn(base_.result_id, id); }

  HRESULT get_Criteria(BSTR* criteria) override { return CopyOut(criteria, base_.criteria); }
  HRESULT put_Criteria(const BSTR& criteria) override { return CopyIn(base_.criteria, criteria); }

  HRESULT SetTaskPusher(IUnknown* pusher) override { return CopyIn(task_pusher_, pusher); }
  HRESULT GetTaskPusher(ComPtr<IUnknown>* pusher) override {
    // Unlike a missing client site, a missing pusher is no error. The S_FALSE also passes
    // Succeeded and leaves `*pusher` unset, so a caller must compare with S_OK before using it.
    return pusher && !task_pusher_ ? S_FALSE : CopyOut(pusher, task_pusher_);
  }

 protected:
  explicit IResultsImpl(const ClassInfo& info)
      : IAppErrorInfoImpl<Dual>(info, AppErrorRecord::Texts::kHostFirst) {}

  // Both may be null.
  IComDatabase* Database() const { return database_.get(); }
  IUnknown* ClientSite() const { return client_site_.get(); }
  const BSTR& DatabaseName() const { return base_.database_name; }

  // The start of every result's stream: the class's version, which no reader looks at yet, and
  // the base block.
  void TransferHead(Archive& archive) {
    // One routine serves both directions: saving writes this "1", and loading replaces it with
    // what the stream holds. The version must stay ahead of the base block, or existing streams
    // become unreadable.
    BSTR version = "1";
    archive.Transfer(version);
    // The method returns nothing, so callers learn of a failure from `archive.ok()`.
    if (!archive.ok()) return;
    archive.IsLoading() ? base_.LoadBaseBlock(archive) : base_.SaveBaseBlock(archive);
  }

 private:
  ResultBaseBlock base_;
  ComPtr<IComDatabase> database_;
  BSTR shared_name_;
  ComPtr<IUnknown> client_site_;
  ComPtr<IUnknown> task_pusher_;
};

// Puts a result object together.
template <class Dual>
class clResultCtrl : public IResultsImpl<Dual>,
                     public ISupportErrorInfo,
                     public IPersistStreamImpl {
 public:
  using Interfaces = InterfaceList<Dual, IResults, IPersistStream, IDispatch, ISupportErrorInfo>;
  PLOVER_ONE_IDENTITY;

  HRESULT InterfaceSupportsErrorInfo(const IID& iid) override {
    // S_FALSE is the answer for the other interfaces, even those that this object implements.
    return iid == Dual::kIid ? S_OK : S_FALSE;
  }
  HRESULT get_ResultsControlProgID(BSTR* prog_id) override { return CopyOut(prog_id, viewer_); }

 protected:
  clResultCtrl(const ClassInfo& info, std::string_view viewer_prog_id)
      : IResultsImpl<Dual>(info), IPersistStreamImpl(info), viewer_(viewer_prog_id) {}

 private:
  // A view, not a copy: the text passed to the constructor must outlive the object, as a string
  // literal does.
  std::string_view viewer_;
};

}  // namespace plover
