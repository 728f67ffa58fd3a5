// What the host asks of a task object to set it up.
#pragma once

#include "hostapi/app_error_info.h"
#include "platform/storage.h"
#include "platform/ui/prompts.h"

namespace plover {

// The part of every task's dual interface that is the same for all tasks.
struct IInitTask : Extends<IAppErrorInfo> {
  static constexpr IID kIid = Guid("{41F6C262-F9AE-433C-9846-BFABBF149606}");
  static const TypeInfo& Type();

  // Shows the setup dialog; after OK runs the task, batches it or only keeps the settings, as the
  // modes say. S_FALSE when the user left the dialog otherwise.
  virtual HRESULT DisplaySetupDialog(ui::WindowHandle parent) = 0;
  // The viewer of the result stored last, holding that result; null when there is none.
  virtual HRESULT GetResultActiveX(ComPtr<IDispatch>* viewer) = 0;
  // The result stored last, loaded from the input database; null when there is none.
  virtual HRESULT GetResultDataObject(ComPtr<IDispatch>* result) = 0;
  // The input database.
  virtual HRESULT get_Database(ComPtr<IUnknown>* database) = 0;
  virtual HRESULT put_Database(IUnknown* database) = 0;
  // Opens a file as the input database.
  virtual HRESULT OpenVQD(const BSTR& file) = 0;
  // In batch mode the task is handed to the client site's batch.
  virtual HRESULT get_BatchMode(BOOL* on) = 0;
  virtual HRESULT put_BatchMode(BOOL on) = 0;
  // In edit mode the setup dialog only changes the settings.
  virtual HRESULT get_EditMode(BOOL* on) = 0;
  virtual HRESULT put_EditMode(BOOL on) = 0;
  // The object that is told of scripts, files and results (client_site.h).
  virtual HRESULT GetClientSite(ComPtr<IUnknown>* site) = 0;
  virtual HRESULT SetClientSite(IUnknown* site) = 0;
  // The document that is told when the task closes (document.h).
  virtual HRESULT _SetIOrdoDocument(IUnknown* document) = 0;
  // Without progress notification a run shows nothing and cannot be cancelled.
  virtual HRESULT get_DisableProgressNotification(BOOL* on) = 0;
  virtual HRESULT put_DisableProgressNotification(BOOL on) = 0;
  // Whether fields are selected by their script tags; E_NOTIMPL where tags are not available.
  virtual HRESULT get_UseTags(BOOL* on) = 0;
  virtual HRESULT put_UseTags(BOOL on) = 0;
};

// The input of any task, the host's own included.
struct ITaskInput : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{C8DC0DA1-4F3C-4DB9-8B96-BA871CE36C48}");

  // The input database; a failure when there is none.
  virtual HRESULT GetDatabase(ComPtr<IUnknown>* database) = 0;
  virtual HRESULT SetDatabase(IUnknown* database) = 0;
  // The name of its file.
  virtual HRESULT put_DatabaseName(const BSTR& name) = 0;
  virtual HRESULT get_DatabaseName(BSTR* name) = 0;
};

// What the host's batch and project machinery needs of a task.
struct ISetupTask : Extends<ITaskInput> {
  static constexpr IID kIid = Guid("{A5BC5376-096A-4A66-A5EA-32A3ED94977D}");

  // Opens the input database from its root storage. Its name must be set before.
  virtual HRESULT LoadDatabase(IStorage* storage) = 0;
  // The path of the output database created last.
  virtual HRESULT get_SetupText(BSTR* text) = 0;
  // Not offered by any task: E_NOTIMPL.
  virtual HRESULT put_SetupText(const BSTR& text) = 0;
  // The element of the "Results" storage that holds the result stored last.
  virtual HRESULT get_ResultStorageName(BSTR* name) = 0;
  virtual HRESULT put_ResultStorageName(const BSTR& name) = 0;
  // Lets go of the output, the input database and the document.
  virtual HRESULT CloseAll() = 0;
  // Set by the host to end a run at its next progress report.
  virtual HRESULT get_CancelRequested(uint32_t* requested) = 0;
  virtual HRESULT put_CancelRequested(uint32_t requested) = 0;
  // Finishes the output database by committing its storage, and lets go of both in any case.
  virtual HRESULT ReleaseStorage() = 0;
  virtual HRESULT get_AlwaysTrue(BOOL* value) = 0;
  // The document that the task holds; E_NOINTERFACE when there is none.
  virtual HRESULT QueryHeldObject(ComPtr<IUnknown>* document) = 0;
};

}  // namespace plover
