#include "host/services/automation.h"

#include "hostapi/automation.h"

namespace plover::host {
namespace {

class Automation : public Implements<IHostAutomation, IHostAutomationLink> {
 public:
  explicit Automation(SharedState state) : state_(std::move(state)) {}

  // Only the path is kept: a database that is held could not be deleted after a failure.
  HRESULT SetDatabase(IComDatabase* database) override {
    database_path_ = BSTR();
    return database ? database->get_PathName(&database_path_) : S_OK;
  }

  HRESULT PostMessageText(const BSTR& text, MessageKind kind) override {
    if (kind != MessageKind::kWarning) return E_INVALIDARG;
    state_->warnings.push_back({database_path_.ToUtf8(), text.ToUtf8()});
    return S_OK;
  }

 private:
  SharedState state_;
  BSTR database_path_;
};

}  // namespace

ComPtr<IClassFactory> AutomationFactory(SharedState state) {
  return ClassFactoryOf<Automation>(std::move(state));
}

}  // namespace plover::host
