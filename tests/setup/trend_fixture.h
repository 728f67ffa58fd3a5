/*
 * Lets tests drive the trend dialog through `user_` as a person would: pick a calendar axis, or
 * ask for a forecast with its output files. Both helpers need an open dialog, so call them within
 * its steps.
 */
#pragma once

#include "tests/setup/setup_fixture.h"
#include "trendanalysis/ctrl.h"
#include "trendanalysis/dialog_template.h"

namespace plover::test {

using Trend = clPloverTrendAnalysisCtrl;

// What the three dialogs share is tested on this one.
class TrendFixture : public SetupFixture<Trend> {
 protected:
  TrendFixture() : SetupFixture(control::kUnits) {}

  void ChooseCalendar(std::string_view unit, std::string_view start) {
    user_.Click(control::kCalendarScale);
    user_.Choose(control::kCalendarUnit, unit);
    user_.Enter(control::kStart, start);
  }
  // Switches the forecast and file creation on before the two databases that depend on them are
  // ticked.
  void ChooseAllFiles(std::string_view name) {
    user_.Check(control::kGenerateForecast);
    user_.Check(control::kCreateFile);
    user_.Check(control::kOutputs.create_forecast_db);
    user_.Check(control::kOutputs.create_mape_db);
    user_.Enter(control::kFileName, name);
  }
};

}  // namespace plover::test
