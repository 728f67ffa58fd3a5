/*
 * Puts one COM object in front of a single database handle, which it inherits and which is null
 * until a file is opened or handed over at construction. Tasks reach the records, the storage
 * calls, the result names and the output database through the interfaces gathered here, and they
 * all work on that same handle. The task pusher and the client site are merely kept here for
 * whoever asks.
 */
#pragma once

#include <string>

#include "host/database/field_services.h"
#include "host/database/storage.h"

namespace plover::host {

// The database as tasks see it. It stands for one file from its opening to its end.
class ComDatabase : public FieldServices,
                    public IComDatabase,
                    public IPersistStorage,
                    public IDatabaseServices,
                    public IDatabaseClientSite,
                    public IDatabaseHolder {
 public:
  PLOVER_ONE_IDENTITY;
  using Interfaces =
      InterfaceList<IComDatabase, IPersist, IPersistStorage, INativeDataAccess, IDatabaseServices,
                    IFieldPresence, IOutputCarryOver, IDatabaseClientSite, IDatabaseHolder>;

  // The handle is a member of a base class, so it is assigned in the body and not in the
  // initializer list. Without an argument the object starts unopened.
  explicit ComDatabase(DatabaseHandle database = nullptr) { database_ = std::move(database); }

  HRESULT get_ControlAmountField(BSTR* field) override;
  HRESULT put_ControlAmountField(const BSTR& field) override;
  HRESULT get_Count(int32_t* count) override;
  HRESULT CreateRecordSet(IUnknown* control, ComPtr<IRecordSet>* records) override;
  HRESULT SetWorkingPath(const BSTR& folder) override;
  HRESULT GetTopStorage(ComPtr<IStorage>* storage) override;
  HRESULT GetIDatabaseHistory(ComPtr<IUnknown>* history) override;
  HRESULT get_PathName(BSTR* path) override;
  HRESULT OpenVQD(const BSTR& file) override;
  HRESULT CreateOutputDatabase(const BSTR& path, ComPtr<IStorage>* storage,
                               ComPtr<IComDatabase>* database) override;
  HRESULT GetIOrdoMergedDocument(ComPtr<IOrdoMergedDocument>* document) override;
  HRESULT put__PreSetControlAmountFieldForFieldStats(const BSTR& field) override;

  HRESULT GetClassID(CLSID* clsid) override { return CopyOut(clsid, CLSID_ComDatabase); }
  HRESULT Load(IStorage* storage) override;
  HRESULT Save() override;
  // Only an object without a database fails here; no saving is done or finished by this call.
  HRESULT SaveCompleted() override { return CheckOpen(); }

  HRESULT FindResult(const BSTR& name, int32_t start, int32_t* index) override;
  HRESULT RemoveResult(const BSTR& name) override;
  HRESULT get_TaskPusher(ComPtr<IUnknown>* pusher) override;
  // Does not ask for an open database, so the pusher can be set before a file is opened.
  HRESULT put_TaskPusher(IUnknown* pusher) override { return CopyIn(task_pusher_, pusher); }

  HRESULT SetClientSite(IUnknown* site) override { return CopyIn(client_site_, site); }

  HRESULT GetHandle(DatabaseHandle* database) override;

 private:
  HRESULT CheckUnopened() const;
  std::string Resolve(const BSTR& file) const;

  std::string working_path_;
  ComPtr<IUnknown> task_pusher_;
  ComPtr<IUnknown> client_site_;
};

}  // namespace plover::host
