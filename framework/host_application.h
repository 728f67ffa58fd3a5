// Short ways to what the host application knows.
#pragma once

#include <optional>
#include <string>

#include "hostapi/configuration.h"
#include "hostapi/database.h"

namespace plover {

// Nothing when the host cannot be asked.
std::optional<RunMode> HostRunMode();

HRESULT HostProjectFolder(std::string* folder);

// Empty when the host cannot be asked.
std::string HostDecimalSymbol();

// One of the user's switches, named by its getter. Off when the host cannot be asked.
bool IsHostSettingOn(HRESULT (IHostConfiguration::*getter)(BOOL*));

// Hands the host a warning about `database`.
HRESULT PostRunMessage(const std::string& text, IComDatabase* database);

// The name under which others know a database.
HRESULT GetSharedName(IComDatabase& database, BSTR* name);

}  // namespace plover
