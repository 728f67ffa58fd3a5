// The objects that a script starts with. They must not outlive the session.
#pragma once

#include "host/services/task_session.h"

namespace plover::host {

// `db`: TrendAnalysis, TimeSeriesAnalysisTask, Correlation and UniqueResultName.
ComPtr<IDispatch> MakeScriptDatabase(TaskSession& session, ComPtr<IComDatabase> database);

// `Client`: UniqueFileName and OpenDatabase.
ComPtr<IDispatch> MakeScriptClient(TaskSession& session);

}  // namespace plover::host
