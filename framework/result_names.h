// Names for results, which must differ within one database.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hostapi/database_services.h"
#include "platform/resources.h"

namespace plover {

// False as well when the database cannot tell.
bool ResultNameExists(IDatabaseServices& services, const BSTR& name);

// Turns `name` into the first of name, name1, name2 ... that no stored result has, starting at
// `counter`. The result at the position `skip` does not count, so that it can keep its own name.
HRESULT MakeUniqueResultName(IDatabaseServices& services, BSTR& name, uint32_t counter = 0,
                             std::optional<int32_t> skip = std::nullopt);

// Makes `name` unique; an empty one first becomes the string `default_name`, if the user wants
// names proposed. False when that gives no unique name.
bool ProposeResultName(std::string& name, StringId default_name, IComDatabase* database);

}  // namespace plover
