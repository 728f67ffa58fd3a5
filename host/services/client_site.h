#pragma once

#include <string>
#include <vector>

#include "host/services/progress.h"
#include "platform/com/dispatch.h"

namespace plover::host {

// What tasks have told their client site.
struct SiteReport {
  struct Result {
    std::string name;
    std::string id;
  };

  std::vector<std::string> scripts;  // one for each pass
  bool finished = false;             // a run has reported its files, be it none
  std::vector<std::string> files;    // each list of names as it was given
  std::vector<Result> results;
  std::vector<ComPtr<IDispatch>> batch;
};

// Owns the object that tasks get as their client site. Tasks hold that object, and its batch holds
// tasks; the end of this owner breaks the ring.
class ClientSite {
 public:
  explicit ClientSite(ComPtr<ITaskProgress> progress = MakeTerminalProgress());
  ClientSite(const ClientSite&) = delete;
  ClientSite& operator=(const ClientSite&) = delete;
  ~ClientSite();

  // Answers the interfaces of hostapi/client_site.h, and ITaskProgress.
  IUnknown* object() const;
  const SiteReport& report() const;
  // Leaves an empty report behind.
  SiteReport TakeReport();

 private:
  class Site;

  ComPtr<Site> site_;
};

}  // namespace plover::host
