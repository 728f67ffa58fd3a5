// The runs that the faults are tried on: each task over the whole file and per unit.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/services/task_session.h"
#include "tests/support/databases.h"
#include "tests/support/status.h"

namespace plover::test {

struct Scenario {
  std::string name;
  std::string settings;
  int records_per_unit = 4;

  // A script that makes a result and all outputs of the task, named after `title`.
  std::string Script(const std::string& title) const;
};

void PrintTo(const Scenario& scenario, std::ostream* out);

std::vector<Scenario> Scenarios();

// Two units of `records_per_unit` records each, with the fields that the scenarios name.
std::string SalesCsv(int records_per_unit);

// Does what `plover run` does, in this process.
HRESULT RunScriptOn(
    host::Host& host, const std::string& database, const std::string& script,
    const host::TaskSession::RunHandler& on_run = [](const host::FinishedRun&) { return S_OK; });

}  // namespace plover::test
