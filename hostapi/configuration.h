// The host application: its settings and its state.
#pragma once

#include "hostapi/project_files.h"
#include "platform/com/variant.h"

namespace plover {

// Answers the three interfaces below.
inline constexpr CLSID CLSID_ConfigureOrdo = Guid("{058FF5AE-7F95-4F0D-8D42-2ABEC614E993}");
inline constexpr std::string_view kConfigureOrdoProgId = "Ordo.ConfigureOrdo";

// Folders are absolute and end in a separator.
struct IHostConfiguration : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{F7BFED90-6166-453C-961A-7A457F43DD75}");

  // Where output databases are created.
  virtual HRESULT get_ProjectFolder(BSTR* folder) = 0;
  // Where extractions with a bare file name go.
  virtual HRESULT get_WorkingFolder(BSTR* folder) = 0;
  // Where the help files lie.
  virtual HRESULT get_HelpFolder(BSTR* folder) = 0;
  // The name of the place where the current task runs.
  virtual HRESULT get_LocationName(BSTR* name) = 0;
  // Whether dialogs propose result names.
  virtual HRESULT get_UseDefaultNames(BOOL* on) = 0;
  // Whether dialogs propose file names.
  virtual HRESULT get_UseDefaultFileNames(BOOL* on) = 0;
  // Whether the user has switched balloon help off.
  virtual HRESULT get_TooltipsOff(BOOL* off) = 0;
};

struct IHostConfiguration2 : Extends<IHostConfiguration> {
  static constexpr IID kIid = Guid("{24486325-687C-402A-92C2-22BA3359EC93}");

  virtual HRESULT get_DecimalSymbol(BSTR* symbol) = 0;
};

enum class RunMode : int32_t {
  kDesktop = 0,  // a user works on local files
  kServer = 1,   // nobody is there to read a message box
  kClient = 3,   // a user works, and tasks run through the task queue
};

struct IApplicationState : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{5D49A75F-B3C0-4388-BD03-C5459381EACB}");

  virtual HRESULT get_RunMode(RunMode* mode) = 0;
  virtual HRESULT GetProjectFiles(ComPtr<IProjectFiles>* files) = 0;
  // Names the task that this object's answers are for.
  virtual HRESULT SetCurrentTask(IUnknown* task) = 0;
};

}  // namespace plover
