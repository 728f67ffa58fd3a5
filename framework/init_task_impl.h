/*
 * Puts a COM face on clTaskProtocol: most calls check their out pointer, run the inherited step
 * and pass its status through RecordError, so that a caller can ask for the reason afterwards. The
 * error record belongs to the IAppErrorInfoImpl base and is shared with the protocol. The modes
 * skip the record and go straight to their members.
 */
#pragma once

#include "framework/task_protocol.h"

namespace plover {

// Implements IInitTask, which `Dual` extends, and ISetupTask.
template <class Dual>
class IInitTaskImpl : public IAppErrorInfoImpl<Dual>, public clTaskProtocol {
 public:
  HRESULT DisplaySetupDialog(ui::WindowHandle parent) override { return RunSetupDialog(parent); }

  HRESULT GetResultActiveX(ComPtr<IDispatch>* viewer) override {
    return viewer ? errors_.RecordError(CreateViewer(viewer)) : E_POINTER;
  }
  HRESULT GetResultDataObject(ComPtr<IDispatch>* result) override {
    return result ? errors_.RecordError(LoadLatestResult(result)) : E_POINTER;
  }

  // A null pointer is refused before the step runs, and that refusal is not recorded.
  HRESULT get_Database(ComPtr<IUnknown>* database) override {
    return database ? errors_.RecordError(GetDatabase(database)) : E_POINTER;
  }
  HRESULT put_Database(IUnknown* database) override {
    return errors_.RecordError(AdoptDatabase(database));
  }
  HRESULT OpenVQD(const BSTR& file) override { return errors_.RecordError(OpenDatabaseFile(file)); }

  HRESULT get_BatchMode(BOOL* on) override { return GetMode(on, batch_mode_); }
  // Any value but 0 switches the mode on, so a caller that puts 1 reads back -1.
  HRESULT put_BatchMode(BOOL on) override { return CopyIn(batch_mode_, on != 0); }
  HRESULT get_EditMode(BOOL* on) override { return GetMode(on, edit_mode_); }
  HRESULT put_EditMode(BOOL on) override { return CopyIn(edit_mode_, on != 0); }
  HRESULT get_DisableProgressNotification(BOOL* on) override {
    return GetMode(on, progress_disabled_);
  }
  HRESULT put_DisableProgressNotification(BOOL on) override {
    return CopyIn(progress_disabled_, on != 0);
  }

  HRESULT GetClientSite(ComPtr<IUnknown>* site) override {
    // The copy comes before the test, so without a site the caller's pointer is still written, and
    // E_NOINTERFACE tells why it is null.
    RETURN_IF_FAILED(CopyOut(site, client_site_));
    return client_site_ ? S_OK : E_NOINTERFACE;
  }
  HRESULT SetClientSite(IUnknown* site) override { return AdoptClientSite(site); }
  HRESULT _SetIOrdoDocument(IUnknown* document) override { return AdoptDocument(document); }

  HRESULT get_UseTags(BOOL* on) override {
    // clFieldSelection relies on E_NOTIMPL here to read names as plain field names. Unlike the
    // modes, the value is not turned into -1.
    return on && !tags_available_ ? E_NOTIMPL : CopyOut(on, use_tags_);
  }
  HRESULT put_UseTags(BOOL on) override {
    return tags_available_ ? CopyIn(use_tags_, on) : E_NOTIMPL;
  }

 protected:
  // The order of the bases matters: IAppErrorInfoImpl is built first, so its error record exists
  // when the protocol receives it.
  IInitTaskImpl(const ClassInfo& info, AppErrorRecord::Texts texts)
      : IAppErrorInfoImpl<Dual>(info, texts), clTaskProtocol(this->ErrorRecord()) {}

 private:
  // Scripts compare a mode with TRUE, which is -1.
  static HRESULT GetMode(BOOL* on, bool mode) { return CopyOut(on, mode ? -1 : 0); }
};

}  // namespace plover
