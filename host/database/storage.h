#pragma once

#include "host/database/database.h"

namespace plover::host {

// Leads from a database object or a root storage to the database behind it.
struct IDatabaseHolder : Extends<IUnknown> {
  static constexpr IID kIid = Guid("{AD4A0204-8050-4515-84D6-C153C92DD6A8}");

  virtual HRESULT GetHandle(DatabaseHandle* database) = 0;
};

// Fails for an object that stands for no open database.
HRESULT DatabaseOf(IUnknown* object, DatabaseHandle* database);

// Changes show at once in all storages of the database. Committing the root saves them.
ComPtr<IStorage> OpenRootStorage(DatabaseHandle database);

}  // namespace plover::host
