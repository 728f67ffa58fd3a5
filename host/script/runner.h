#pragma once

#include "host/script/syntax.h"
#include "host/services/task_session.h"

namespace plover::host {

// Runs the statements in turn, with `db` bound to `database`, and stops at the first failure or at
// Ctrl-C. A failure sets the error information to "line <number>: <cause>".
HRESULT RunScript(const Script& script, TaskSession& session, ComPtr<IComDatabase> database);

}  // namespace plover::host
