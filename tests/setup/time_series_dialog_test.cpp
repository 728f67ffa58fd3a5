/*
 * Drives the time series dialog through its outputs, its checks and its questions about existing
 * files. Most tests start from the fixture's input of three units with four records each, 12 in
 * all, and the expected limits follow from that. Settings are made either in the dialog or
 * directly on the task, and opening the dialog again shows what the task has stored.
 */
#include "tests/setup/setup_fixture.h"
#include "timeseries/ctrl.h"
#include "timeseries/dialog_template.h"

namespace plover::test {
namespace {

using namespace control;

class TimeSeriesDialog : public SetupFixture<clPloverTimeSeriesCtrl> {
 protected:
  TimeSeriesDialog() : SetupFixture(kUnits) {}

  void ChooseEveryOutput() {
    for (const ui::ControlId box :
         std::vector<ui::ControlId>{kGenerateForecast, kCreateFile, kOutputs.create_forecast_db,
                                    kOutputs.create_mape_db}) {
      user_.Check(box);
    }
  }
};

TEST_F(TimeSeriesDialog, LeadsToTheFilesAndShowsItsSettingsAgain) {
  UseInput(UnitsCsv({{"A", 4}, {"single", 1}, {"B", 4}}));
  ASSERT_OK(Confirm([&] {
    EXPECT_EQ(user_.Title(), "Zeitreihen");
    EXPECT_EQ(user_.Text(kSeason), "1");
    user_.Choose(kField, "Y");
    ChooseAllUnits();
    user_.Enter(kSeason, "2");
    ChooseEveryOutput();
    user_.Enter(kForecastNumber, "3");
    user_.Click(kClockScale);
    user_.Choose(kClockUnit, "Minute");
    user_.Enter(kStart, "30");
  }));
  // The names are sorted, and a blank comes before a dot, so the main file is last.
  EXPECT_THAT(folder_.Files(), ElementsAre("In.VQD", "Zeitreihen MAPE.VQD",
                                           "Zeitreihen PROGNOSE.VQD", "Zeitreihen.VQD"));
  // There is one row for each unit analysed. "single" has one record and gets none, and it is not
  // listed when the dialog opens again.
  EXPECT_THAT(Records("Zeitreihen MAPE"),
              testing::MatchesRegex("UNIT,Y_MAPE\nA,[0-9.]+\nB,[0-9.]+\n"));
  EXPECT_TRUE(HasResult("Zeitreihen"));

  Open([&] {
    EXPECT_EQ(user_.Text(kField), "Y");
    EXPECT_EQ(user_.Text(kSeason), "2");
    EXPECT_EQ(user_.Text(kForecastNumber), "3");
    EXPECT_EQ(user_.Text(kClockUnit), "Minute");
    EXPECT_EQ(user_.Text(kStart), "30");
    EXPECT_EQ(user_.Text(kFileName), "Zeitreihen1");
    EXPECT_TRUE(user_.IsChecked(kUnits.all_units));
    EXPECT_THAT(user_.CheckedItems(kUnits.list), ElementsAre("A", "B"));
  });
}

TEST_F(TimeSeriesDialog, ShowsTheStoredNumberOfForecastsEvenWhenTheyAreOff) {
  // Zero is shown as it is, too, and not raised to the smallest number that could be confirmed.
  for (const uint32_t number : {0, 5}) {
    ASSERT_OK(task_->GenerateForecasts(false, number));
    Open([&] { EXPECT_EQ(user_.Text(kForecastNumber), std::to_string(number)); });
  }
}

TEST_F(TimeSeriesDialog, ChecksInOrder) {
  const std::string season = "Die Länge der Saison ist ungültig. Die Datensatzanzahl ";
  // Besides the season, these steps leave a forecast number of 13 and a calendar scale without a
  // unit. Both break later rules, so a complaint about the season proves that it is checked first.
  const auto with_season = [&](std::string_view length) -> Steps {
    // The length is captured by value because the steps run after this call has returned.
    return [this, length] {
      user_.Enter(kSeason, length);
      user_.Check(kGenerateForecast);
      user_.Enter(kForecastNumber, "13");
      user_.Click(kCalendarScale);
    };
  };
  // Of the season lengths for 12 records, 5 does not divide them, 12 leaves a single season, and 6
  // gives two and passes on to the forecasts. 4294967298 would look like 2 if it were cut to 32
  // bits.
  ExpectRefusals({
      {[&] { user_.Check(kUnits.per_unit); }, "Um die Daten zu filtern"},
      {[&] { ChooseUnits("N"); }, "Das Feld mit den Prüfungseinheiten und"},
      {[&] { ChooseUnits("UNIT"); }, "Es wurde keine Prüfungseinheit"},
      {with_season(""), season + "einer"},
      {with_season("5"), season + "einer"},
      {with_season("4294967298"), season + "einer"},
      {with_season("12"), season + "in einer"},
      {with_season("6"),
       "Die Anzahl der Prognosen ist zu groß. Es muss eine Ganzzahl zwischen 1 und 12 ",
       kForecastNumber},
      {[&] { user_.Click(kCalendarScale); }, "Das ausgewählte Kalenderelement"},
      {[&] { user_.Enter(kStart, "13"); }, "Der Startwert der Zeit ist ungültig", kStart},
      {[&] { user_.Enter(kIncrement, "13"); }, "Die Schrittweite", kIncrement},
      {[&] { user_.Click(kCreateResult); }, "Sie müssen auswählen, ob"},
  });

  // Each unit has 35000 records, and the two chosen together are refused for their total of 70000.
  // The file name is checked before the size, as the first case has both wrong.
  UseInput(UnitsCsv({{"A", 35000}, {"B", 35000}}));
  ExpectRefusals({
      {[&] {
         user_.Check(kCreateFile);
         user_.Enter(kFileName, "a*");
       },
       "Dateiname a* enthält", kFileName},
      {[] {}, "Die Anzahl der Datensätze in der Eingabedatei"},
      {[&] {
         ChooseUnits("UNIT", {"A", "B"});
       },
       "Die Gesamtanzahl"},
  });
}

TEST_F(TimeSeriesDialog, RefusesAllUnitsWhenNoneHasTwoRecords) {
  UseInput(UnitsCsv({{"A", 1}, {"B", 1}}));
  // The unit field is set on the task and no unit is added, so the dialog opens with this choice
  // already made.
  ASSERT_OK(task_->put_AuditUnitField("UNIT"));
  EXPECT_STATUS(Confirm(), S_FALSE);
  ExpectMessage("Es sind keine Datensätze in der (den)");
}

TEST_F(TimeSeriesDialog, AsksAboutEachChosenFile) {
  EXPECT_OK(Confirm([&] {
    ChooseEveryOutput();
    for (const std::string suffix : {"", " PROGNOSE", " MAPE"}) {
      // The files appear while the dialog is open, after it has proposed its name, so that the
      // proposal collides with them. The answers are prepared here, one for each question that OK
      // will raise.
      folder_.Write("Zeitreihen" + suffix + ".VQD", "old");
      user_.Answer(true);
    }
  }));
  EXPECT_THAT(
      user_.TakeMessages(),
      ElementsAre(HasSubstr("Zeitreihen.VQD"), HasSubstr(" PROGNOSE.VQD"), HasSubstr(" MAPE.VQD")));
  // The old content is gone. No field was chosen, so the analysis used N, and without units there
  // is no unit column.
  EXPECT_THAT(Records("Zeitreihen MAPE"), StartsWith("N_MAPE"));
}

TEST_F(TimeSeriesDialog, StaysOpenWhenTheTaskRefusesASetting) {
  NewTask<RefusingCtrl<clPloverTimeSeriesCtrl>>();
  EXPECT_STATUS(Confirm(), S_FALSE);
}

TEST_F(TimeSeriesDialog, HasACleanLayoutTipsAndHelp) {
  ExpectCleanLayout();
  ExpectTips({{kSeason, "saisonale Länge"}, {kOutputs.create_mape_db, "MAPE Treffer"}});
  Open([&] {
    user_.Click(kHelp);
    EXPECT_THAT(user_.HelpText(), StartsWith("Zeitreihen"));
  });
}

}  // namespace
}  // namespace plover::test
