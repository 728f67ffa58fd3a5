/*
 * Hands out the object through which entries join a database's history.
 */
#pragma once

#include "host/database/database.h"
#include "hostapi/history.h"

namespace plover::host {

ComPtr<IDatabaseHistory> OpenHistory(DatabaseHandle database);

}  // namespace plover::host
