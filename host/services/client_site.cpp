/*
 * Collects what tasks tell their client site in one SiteReport and passes their progress on to the
 * object given at construction. Tasks reach Site through its interfaces, while the owner reads or
 * takes the report through ClientSite.
 */
#include "host/services/client_site.h"

#include <utility>

#include "hostapi/client_site.h"

namespace plover::host {

class ClientSite::Site
    : public Implements<IScriptRecorder, IClientFiles, IResultNotify, ITaskProgress> {
 public:
  explicit Site(ComPtr<ITaskProgress> progress) : progress_(std::move(progress)) {}

  SiteReport& report() { return report_; }

  HRESULT RecordScript(const BSTR& script) override {
    report_.scripts.push_back(script.ToUtf8());
    return S_OK;
  }

  HRESULT FilesCreated(const BSTR& names) override {
    if (!names.IsEmpty()) report_.files.push_back(names.ToUtf8());
    // Set even when the names are empty, so a run without files can be told from one that has not
    // reported.
    report_.finished = true;
    return S_OK;
  }

  HRESULT AddToBatch(IDispatch* task) override {
    if (!task) return E_POINTER;
    report_.batch.emplace_back(task);
    return S_OK;
  }

  HRESULT ResultCreated(const BSTR& name, const BSTR& id) override {
    report_.results.push_back({name.ToUtf8(), id.ToUtf8()});
    return S_OK;
  }

  HRESULT Start(const BSTR& title) override { return progress_->Start(title); }
  HRESULT Step(int16_t percent) override { return progress_->Step(percent); }
  HRESULT Finish(bool cancelled) override { return progress_->Finish(cancelled); }

 private:
  ComPtr<ITaskProgress> progress_;
  SiteReport report_;
};

ClientSite::ClientSite(ComPtr<ITaskProgress> progress)
    : site_(MakeObject<Site>(std::move(progress))) {}

ClientSite::~ClientSite() { TakeReport(); }

// Site gets an IUnknown from more than one interface, so the cast has to name one.
IUnknown* ClientSite::object() const { return static_cast<IScriptRecorder*>(site_.get()); }

const SiteReport& ClientSite::report() const { return site_->report(); }

// The report is already empty when the tasks of the old batch are released.
SiteReport ClientSite::TakeReport() { return std::exchange(site_->report(), {}); }

}  // namespace plover::host
