#pragma once

#include "host/database/database.h"
#include "hostapi/document.h"

namespace plover::host {

// It also answers IOrdoDocument, and does not keep the database open.
ComPtr<IOrdoMergedDocument> MakeDocument(const DatabaseHandle& database);

}  // namespace plover::host
