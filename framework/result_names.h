// Names for results, which must differ within one database.
#pragma once

#include <string>

#include "hostapi/database_services.h"
#include "platform/resources.h"

namespace plover {

// False as well when the database cannot tell.
bool ResultNameExists(IDatabaseServices& services, const BSTR& name);

// Makes `name` unique; an empty one first becomes the string `default_name`, if the user wants
// names proposed. False when that gives no unique name.
bool ProposeResultName(std::string& name, StringId default_name, IComDatabase* database);

}  // namespace plover
