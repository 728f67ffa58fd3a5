// What each task's viewer prints.
#pragma once

#include <ostream>

#include "host/viewer/result_reader.h"

namespace plover::host {

HRESULT PrintTrend(ResultReader& result, std::ostream& out);
HRESULT PrintTimeSeries(ResultReader& result, std::ostream& out);
HRESULT PrintCorrelation(ResultReader& result, std::ostream& out);

}  // namespace plover::host
