/*
 * Sets up what plug-ins need from a host and takes it down again. The constructor offers the class
 * objects and then loads and registers the plug-ins; the destructor unregisters them and deletes
 * the registry keys that Offer wrote. The objects made in between share one HostState, through
 * which settings, warnings and project databases pass.
 */
#include "host/services/host.h"

#include <algorithm>
#include <filesystem>

#include "host/database/databases.h"
#include "host/services/automation.h"
#include "host/services/configuration.h"
#include "host/services/data_collection.h"
#include "host/services/error_text.h"
#include "host/services/extraction.h"
#include "host/services/progress.h"
#include "host/services/project_files.h"
#include "host/viewer/viewer.h"
#include "hostapi/automation.h"
#include "hostapi/data_collection.h"
#include "hostapi/database_services.h"
#include "hostapi/error_text.h"
#include "platform/registry.h"
#include "platform/ui/prompts.h"

namespace plover::host {
namespace {

// Sorted, so that the tasks get the same menu ids on every machine.
std::vector<std::string> FindPlugIns(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code error;
  std::filesystem::directory_iterator entry(folder, error);
  // An error in opening the folder or in moving on ends the loop. The paths found so far are still
  // returned, and the message below tells of the error.
  for (; !error && entry != end(entry); entry.increment(error)) {
    const std::string name = entry->path().filename();
    // The test looks at the name alone and respects case: PloverTrend.so passes, ploverTrend.so
    // does not.
    if (name.starts_with("Plover") && name.ends_with(".so")) paths.push_back(entry->path());
  }
  if (error) ui::ShowMessage("cannot look for plug-ins in " + folder + ": " + error.message());
  std::ranges::sort(paths);
  return paths;
}

}  // namespace

// The classes come first: a plug-in may ask for the configuration while it is loaded.
Host::Host(HostSettings settings)
    : state_(std::make_shared<HostState>(HostState{std::move(settings)})) {
  OfferClasses();
  RegisterPlugIns();
}

Host::~Host() {
  // Runs in the destructor's body, while the class registrations and the state still exist; the
  // members are destroyed only afterwards.
  for (const PlugIn& plug_in : plug_ins_) plug_in.DllUnregisterServer();
  for (const std::string& prog_id : prog_ids_) registry::DeleteKey(registry::ClassesKey(prog_id));
}

ComPtr<IProjectFiles> Host::ProjectFiles() const { return MakeProjectFiles(state_); }

HRESULT Host::OpenDatabase(std::string_view path, ComPtr<IComDatabase>* database) const {
  ComPtr<IComDatabase> opened;
  ComPtr<IDatabaseServices> services;
  RETURN_IF_FAILED(host::OpenDatabase(ProjectPathOf(*state_, path), OpenFor::kTasks, &opened));
  RETURN_IF_FAILED(Query(opened, &services));
  RETURN_IF_FAILED(services->put_TaskPusher(MakeTaskPusher().get()));
  // Handed over only once the task queue is attached, so a failure above gives the caller no
  // half-prepared database.
  return CopyOut(database, opened);
}

void Host::OfferClasses() {
  Offer(CLSID_ConfigureOrdo, ConfigurationFactory(state_), kConfigureOrdoProgId);
  Offer(CLSID_ComDatabase, ComDatabaseFactory());
  Offer(CLSID_DefaultProgress, DefaultProgressFactory());
  Offer(CLSID_HostAutomation, AutomationFactory(state_));
  Offer(CLSID_ErrorTextLookup, ErrorTextLookupFactory());
  Offer(CLSID_DataCollection, DataCollectionFactory());
  Offer(CLSID_DataItem, DataItemFactory());
  Offer(CLSID_ExtractionTask, ExtractionTaskFactory());
  for (const ViewerClass& viewer : ViewerClasses()) {
    Offer(viewer.clsid, viewer.factory, viewer.prog_id);
  }
}

void Host::Offer(const CLSID& clsid, ComPtr<IClassFactory> factory, std::string_view prog_id) {
  // The registration lives in classes_ as long as the host does. A class without a prog_id gets no
  // registry key and is offered by its CLSID only.
  classes_.emplace_back(clsid, std::move(factory));
  if (prog_id.empty()) return;
  registry::SetValue(registry::ClassesKey(prog_id) + "\\CLSID", {}, StringFromGuid(clsid));
  // Remembered so that the destructor can delete the key.
  prog_ids_.emplace_back(prog_id);
}

void Host::RegisterPlugIns() {
  if (settings().plug_in_folder.empty()) return;
  for (const std::string& path : FindPlugIns(settings().plug_in_folder)) {
    const HRESULT status = RegisterPlugIn(path);
    // One failing plug-in does not stop the others from being tried.
    if (Failed(status)) {
      ui::ShowMessage("the plug-in " + path + " is left out: " + TakeFailureText(status));
    }
  }
}

HRESULT Host::RegisterPlugIn(const std::string& path) {
  PlugIn plug_in{};
  RETURN_IF_FAILED(LoadPlugIn(path, &plug_in));
  RETURN_IF_FAILED(plug_in.DllRegisterServer());
  // Added only after DllRegisterServer has succeeded, so the destructor never unregisters a
  // plug-in whose registration failed.
  plug_ins_.push_back(plug_in);
  return S_OK;
}

}  // namespace plover::host
