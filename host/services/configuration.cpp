/*
 * Answers a task's questions about folders, naming defaults, run mode and project files. The
 * values come from the shared HostState or from platform calls and are looked up in each call, so
 * a changed setting shows in the next answer. Nothing is cached here.
 */
#include "host/services/configuration.h"

#include "host/services/project_files.h"
#include "platform/locale.h"
#include "platform/ui/help.h"

namespace plover::host {
namespace {

class Configuration : public Implements<IHostConfiguration2, IApplicationState> {
 public:
  explicit Configuration(SharedState state) : state_(std::move(state)) {}

  HRESULT get_ProjectFolder(BSTR* folder) override {
    return CopyOut(folder, state_->ProjectFolder());
  }
  HRESULT get_WorkingFolder(BSTR* folder) override {
    return CopyOut(folder, state_->WorkingFolder());
  }
  // Unlike the two folders above, this one does not depend on the host's settings.
  HRESULT get_HelpFolder(BSTR* folder) override { return CopyOut(folder, ui::HelpFolder()); }
  HRESULT get_LocationName(BSTR* name) override { return CopyOut(name, "Local"); }
  HRESULT get_UseDefaultNames(BOOL* on) override {
    return CopyOut(on, state_->settings.use_default_names);
  }
  HRESULT get_UseDefaultFileNames(BOOL* on) override {
    return CopyOut(on, state_->settings.use_default_file_names);
  }
  HRESULT get_TooltipsOff(BOOL* off) override {
    return CopyOut(off, state_->settings.tooltips_off);
  }
  HRESULT get_DecimalSymbol(BSTR* symbol) override { return CopyOut(symbol, DecimalSymbol()); }

  HRESULT get_RunMode(RunMode* mode) override { return CopyOut(mode, state_->settings.run_mode); }
  // The project files work on the same shared state as this object.
  HRESULT GetProjectFiles(ComPtr<IProjectFiles>* files) override {
    return CopyOut(files, MakeProjectFiles(state_));
  }
  // All tasks run in this process, so the answers are the same for each.
  HRESULT SetCurrentTask(IUnknown* task) override { return task ? S_OK : E_POINTER; }

 private:
  // Shared ownership keeps the settings valid for a task that still holds this object after the
  // host is gone.
  SharedState state_;
};

}  // namespace

ComPtr<IClassFactory> ConfigurationFactory(SharedState state) {
  return ClassFactoryOf<Configuration>(std::move(state));
}

}  // namespace plover::host
