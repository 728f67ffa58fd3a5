#pragma once

#include <string>

#include "framework/app_error_record.h"
#include "hostapi/database.h"
#include "hostapi/task.h"

namespace plover {

// What a task object holds for and from its host: the input database, the output database of the
// current pass, the client site and the modes. IInitTaskImpl puts the dual interface in front.
class clTaskProtocol : public ISetupTask {
 public:
  // Finds out whether script tags are available.
  HRESULT FinalConstruct();
  void FinalRelease() { CloseAll(); }

  HRESULT GetDatabase(ComPtr<IUnknown>* database) override;
  HRESULT SetDatabase(IUnknown* object) override;
  HRESULT put_DatabaseName(const BSTR& name) override { return CopyIn(database_name_, name); }
  HRESULT get_DatabaseName(BSTR* name) override { return CopyOut(name, database_name_); }
  HRESULT LoadDatabase(IStorage* storage) override;
  HRESULT get_SetupText(BSTR* text) override { return CopyOut(text, output_path_); }
  HRESULT put_SetupText(const BSTR& /*text*/) override { return errors_.RecordError(E_NOTIMPL); }
  HRESULT get_ResultStorageName(BSTR* name) override { return CopyOut(name, result_storage_name_); }
  HRESULT put_ResultStorageName(const BSTR& name) override {
    return CopyIn(result_storage_name_, name);
  }
  HRESULT CloseAll() override;
  HRESULT get_CancelRequested(uint32_t* requested) override { return CopyOut(requested, cancel_); }
  HRESULT put_CancelRequested(uint32_t requested) override { return CopyIn(cancel_, requested); }
  HRESULT ReleaseStorage() override;
  HRESULT get_AlwaysTrue(BOOL* value) override { return CopyOut(value, 1); }
  HRESULT QueryHeldObject(ComPtr<IUnknown>* document) override;

  AppErrorRecord& Errors() const { return errors_; }
  // Each of these may be null.
  IComDatabase* InputDatabase() const { return database_.get(); }
  IComDatabase* OutputDatabase() const { return output_database_.get(); }
  IStorage* OutputStorage() const { return output_storage_.get(); }
  IUnknown* ClientSite() const { return client_site_.get(); }
  bool IsBatchMode() const { return batch_mode_; }
  // True until the setup dialog is first asked for.
  bool IsScriptMode() const { return script_mode_; }

  // Creates an output database and holds it until `ReleaseStorage` finishes it, or until
  // `DiscardOutput` lets go of it unfinished.
  HRESULT CreateOutput(const std::string& path);
  void DiscardOutput();

  // Kept for the document, which is told when the task closes.
  void SetMadeResult(bool made_result) { made_result_ = made_result; }
  HRESULT AddTaskToBatch();

 protected:
  explicit clTaskProtocol(AppErrorRecord& errors) : errors_(errors) {}

  virtual HRESULT OnDatabaseChanged(IComDatabase* /*database*/) { return S_OK; }
  // Shows the class's dialog: S_OK when it ended with OK, S_FALSE when it ended otherwise.
  virtual HRESULT ShowSetupDialog(ui::WindowHandle parent) = 0;

  BSTR& DatabaseName() { return database_name_; }

 private:
  template <class Dual>
  friend class IInitTaskImpl;

  HRESULT RunSetupDialog(ui::WindowHandle parent);
  HRESULT LoadLatestResult(ComPtr<IDispatch>* result);
  HRESULT CreateViewer(ComPtr<IDispatch>* viewer);
  HRESULT AdoptDatabase(IUnknown* object);
  HRESULT OpenDatabaseFile(const BSTR& file);
  HRESULT LoadDatabaseFrom(IStorage* storage);
  void BindRunningDocument();
  HRESULT AdoptClientSite(IUnknown* site);
  HRESULT AdoptDocument(IUnknown* document);

  AppErrorRecord& errors_;
  ComPtr<IComDatabase> database_;
  BSTR database_name_;
  ComPtr<IStorage> output_storage_;
  ComPtr<IComDatabase> output_database_;
  BSTR output_path_;
  BSTR result_storage_name_;
  ComPtr<IUnknown> client_site_;
  ComPtr<IOrdoDocument> document_;
  uint32_t cancel_ = 0;
  BOOL use_tags_ = 0;
  bool tags_available_ = false;
  bool batch_mode_ = false;
  bool edit_mode_ = false;
  bool progress_disabled_ = false;
  bool script_mode_ = true;
  bool made_result_ = false;
};

}  // namespace plover
