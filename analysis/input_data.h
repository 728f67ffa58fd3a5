#pragma once

#include <memory>

#include "hostapi/data_access.h"
#include "hostapi/database.h"

namespace plover {

// The records of an input database, for reading them outside a computation.
struct clInputData {
  // On failure nothing is held; without a database that is E_POINTER.
  HRESULT Open(IComDatabase* database);

  ComPtr<INativeDataAccess> access;  // keeps what follows alive
  clDataFile* file = nullptr;
  clSchema* schema = nullptr;
  std::unique_ptr<clDataRecord> record;
};

}  // namespace plover
