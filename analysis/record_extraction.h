#pragma once

#include "hostapi/database.h"

namespace plover {

// Has the host's extraction task copy records from the database of a result into a new one.
struct RecordExtraction {
  IComDatabase* database;  // may be null, like the site
  BSTR database_name;
  IUnknown* client_site;

  // A bare file name goes into the working folder. S_FALSE when the user cancels.
  HRESULT Run(const BSTR& equation, const BSTR& file_name, bool is_temp) const;
};

}  // namespace plover
