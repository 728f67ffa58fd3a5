// The tasks that the host knows by name, and how it starts one.
#pragma once

#include <array>
#include <string_view>

#include "host/services/client_site.h"
#include "hostapi/database.h"

namespace plover::host {

struct TaskKind {
  std::string_view name;  // on the command line
  std::string_view prog_id;
};

inline constexpr TaskKind kTrendTask{"trend", "ORDO.PloverTrendAnalysisCtrl"};
inline constexpr TaskKind kTimeSeriesTask{"timeseries", "ORDO.PloverTimeSeriesCtrl"};
inline constexpr TaskKind kCorrelationTask{"correlation", "ORDO.PloverCorrelationCtrl"};
inline constexpr std::array kTaskKinds{kTrendTask, kTimeSeriesTask, kCorrelationTask};

// A new task object that has its input database and its client site.
HRESULT CreateTask(const TaskKind& kind, IComDatabase& database, const ClientSite& site,
                   ComPtr<IDispatch>* task);

}  // namespace plover::host
