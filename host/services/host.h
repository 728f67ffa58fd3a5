// The stand-in host, as its plug-ins find it.
//
//   Host host({.project_folder = "/data/audit"});
//   ClientSite site;
//   host.OpenDatabase("Sales.VQD", &database);
//   CreateTask(kTrendTask, *database, site, &task);
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/services/host_state.h"
#include "hostapi/database.h"

namespace plover::host {

// Offers every class of hostapi/ and the viewers, and keeps the plug-ins that it finds registered,
// for as long as it lives. A plug-in that is broken is reported in a message and left out.
class Host {
 public:
  explicit Host(HostSettings settings);
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host();

  // A change holds at once, for objects that exist already as well.
  HostSettings& settings() { return state_->settings; }
  // The warnings that tasks have posted since the last call.
  std::vector<Warning> TakeWarnings() { return std::exchange(state_->warnings, {}); }
  // The paths of the databases that tasks have handed over.
  const std::vector<std::string>& project_databases() const { return state_->project_databases; }

  ComPtr<IProjectFiles> ProjectFiles() const;
  // Opens a database for tasks and gives it the host's task queue. A relative path is taken from
  // the project folder.
  HRESULT OpenDatabase(std::string_view path, ComPtr<IComDatabase>* database) const;

 private:
  void OfferClasses();
  void Offer(const CLSID& clsid, ComPtr<IClassFactory> factory, std::string_view prog_id = {});
  void RegisterPlugIns();
  HRESULT RegisterPlugIn(const std::string& path);

  SharedState state_;
  std::list<ClassRegistration> classes_;
  std::vector<std::string> prog_ids_;
  std::vector<PlugIn> plug_ins_;
};

}  // namespace plover::host
