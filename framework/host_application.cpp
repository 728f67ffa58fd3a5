/*
 * Asks the host for its settings through COM objects that are created anew for each call, so
 * nothing is kept between calls and a changed setting is seen at once. Functions that return a
 * plain value turn a failure into their fallback, while those that return an HRESULT pass it on.
 */
#include "framework/host_application.h"

#include "hostapi/automation.h"
#include "platform/com/class_table.h"

namespace plover {

std::optional<RunMode> HostRunMode() {
  ComPtr<IApplicationState> state;
  RunMode mode{};
  if (Failed(CoCreateInstance(CLSID_ConfigureOrdo, &state)) || Failed(state->get_RunMode(&mode))) {
    return std::nullopt;
  }
  return mode;
}

HRESULT HostProjectFolder(std::string* folder) {
  ComPtr<IHostConfiguration> configuration;
  RETURN_IF_FAILED(CoCreateInstance(CLSID_ConfigureOrdo, &configuration));
  BSTR answer;
  RETURN_IF_FAILED(configuration->get_ProjectFolder(&answer));
  return CopyOut(folder, answer.ToUtf8());
}

std::string HostDecimalSymbol() {
  ComPtr<IHostConfiguration2> configuration;
  BSTR symbol;
  const bool known = Succeeded(CoCreateInstance(CLSID_ConfigureOrdo, &configuration)) &&
                     Succeeded(configuration->get_DecimalSymbol(&symbol));
  return known ? symbol.ToUtf8() : std::string();
}

bool IsHostSettingOn(HRESULT (IHostConfiguration::*getter)(BOOL*)) {
  ComPtr<IHostConfiguration> configuration;
  BOOL on = 0;
  // The getter runs only on an object that was created. Any value but 0 counts as on, so both 1
  // and -1 do.
  return Succeeded(CoCreateInstance(CLSID_ConfigureOrdo, &configuration)) &&
         Succeeded((*configuration.*getter)(&on)) && on;
}

HRESULT PostRunMessage(const std::string& text, IComDatabase* database) {
  if (!database) return E_POINTER;
  ComPtr<IHostAutomation> automation;
  RETURN_IF_FAILED(CoCreateInstance(CLSID_HostAutomation, &automation));
  ComPtr<IHostAutomationLink> link;
  // PostMessageText takes no database, so the database has to be set first, through this second
  // interface of the same object.
  RETURN_IF_FAILED(Query(automation, &link));
  // A host that takes no messages about this database is no reason to fail the run.
  if (Failed(link->SetDatabase(database))) return S_OK;
  return automation->PostMessageText(text, MessageKind::kWarning);
}

HRESULT GetSharedName(IComDatabase& database, BSTR* name) {
  ComPtr<IOrdoMergedDocument> document;
  RETURN_IF_FAILED(database.GetIOrdoMergedDocument(&document));
  return document->get_SharedName(name);
}

}  // namespace plover
