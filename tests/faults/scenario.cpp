/*
 * Provides the scripts, the data and the runner for tests that disturb a task's run. A scenario
 * holds the lines that create and set up `task`; Script adds the names and the call that performs
 * it. RunScriptOn parses such a text and runs it in a session on the given host, against a
 * database opened for it.
 */
#include "tests/faults/scenario.h"

#include "host/script/parser.h"
#include "host/script/runner.h"
#include "platform/text.h"

namespace plover::test {

// The settings must end with a line break, since the next statement is appended directly.
std::string Scenario::Script(const std::string& title) const {
  return settings + "task.ResultName = " + Quote(title) + "\ntask.OutputDBName = " + Quote(title) +
         "\ntask.PerformTask\n";
}

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

std::vector<Scenario> Scenarios() {
  const std::string trend = R"(Set task = db.TrendAnalysis
      task.TrendField "SALES"
      task.GenerateForecasts TRUE, 2, 2
      task.CreateAnyDB = TRUE
  )";
  const std::string time_series = R"(Set task = db.TimeSeriesAnalysisTask
      task.TimeSeriesField "SALES"
      task.SeasonalLength = 2
      task.GenerateForecasts TRUE, 2
      task.CreateAnyDB = TRUE
  )";
  const std::string correlation = R"(Set task = db.Correlation
      task.AddFieldForCorrelation "SALES"
      task.AddFieldForCorrelation "COSTS"
      task.CreateDB = TRUE
  )";
  const std::string per_unit = R"(task.AuditUnitField = "SHOP"
      task.AddAuditUnit "A"
      task.AddAuditUnit "B"
  )";
  // The reference field is set only for the trend over the whole file.
  return {{"Trend", trend + "task.RefField \"COSTS\"\n"},
          {"TrendPerUnit", trend + per_unit},
          {"TimeSeries", time_series},
          {"TimeSeriesPerUnit", time_series + per_unit},
          {"Correlation", correlation},
          {"CorrelationPerUnit", correlation + per_unit}};
}

std::string SalesCsv(int records_per_unit) {
  std::string csv = "SHOP,SALES,COSTS\n";
  for (int i = 0; i < 2 * records_per_unit; ++i) {
    // The units alternate, and the first rows are A,10,1 then B,12,2 then A,14,3 then B,13,4.
    csv += (i % 2 == 0 ? "A," : "B,") + std::to_string(10 + i + i % 3) + ',' +
           std::to_string(1 + i % 5) + '\n';
  }
  return csv;
}

HRESULT RunScriptOn(host::Host& host, const std::string& database, const std::string& script,
                    const host::TaskSession::RunHandler& on_run) {
  host::Script parsed;
  // Parsing comes first, so a script with a syntax error never opens the database.
  RETURN_IF_FAILED(host::ParseScript(script, &parsed));
  host::TaskSession session(host, on_run, MakeObject<host::ProgressDisplay>());
  ComPtr<IComDatabase> input;
  RETURN_IF_FAILED(host.OpenDatabase(database, &input));
  return host::RunScript(parsed, session, std::move(input));
}

}  // namespace plover::test
