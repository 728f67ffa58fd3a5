/*
 * Drives the trend dialog from its first proposal to the finished files, and through the ways in
 * which it can refuse. The fixture's input has three units of four records, where Y is twice the
 * period plus 0.5, so forecasts can be worked out by hand. Confirm returns success once the dialog
 * has accepted the settings and S_FALSE if it stays open. Several tests prepare the task directly
 * to see how the dialog treats settings it did not make itself.
 */
#include "tests/setup/trend_fixture.h"
#include "tests/support/german_locale.h"

namespace plover::test {
namespace {

using namespace control;
using TrendDialog = TrendFixture;

// The cases append the range that belongs to the chosen unit of time.
const std::string kWrongStart =
    "Der Startwert der Zeitskala ist ungültig. Es sollte sich um eine Ganzzahl zwischen ";

TEST_F(TrendDialog, LeadsToTheFilesAndShowsItsSettingsAgain) {
  ASSERT_OK(Confirm([&] {
    EXPECT_EQ(user_.Title(), "Trendanalyse");
    // The trend field must be numeric, which leaves out UNIT. The list of unit fields leaves out X
    // and Y, which have decimals.
    EXPECT_THAT(user_.Items(kField), ElementsAre("N", "X", "Y"));
    EXPECT_THAT(user_.Items(kUnits.field), ElementsAre("UNIT", "N"));
    EXPECT_EQ(user_.Text(kResultName), "Trendanalyse");
    EXPECT_EQ(user_.Text(kFileName), "Trendanalyse");
    user_.Choose(kField, "Y");
    user_.Choose(kReference, "X");
    ChooseUnits("UNIT", {"A", "C"});
    ChooseAllFiles("Out");
    user_.Enter(kForecastNumber, "2");
    ChooseCalendar("Jahr", "2020");
    user_.Enter(kIncrement, "2");
    user_.Enter(kResultName, "R");
  }));
  EXPECT_THAT(folder_.Files(),
              ElementsAre("In.VQD", "Out MAPE.VQD", "Out PROGNOSE.VQD", "Out.VQD"));
  // Periods 5 and 6 of each unit give 2 * 5 + 0.5 = 10.5 and 12.5. The scale starts at 2020 in
  // steps of 2, so period 5 falls on 2020 + 4 * 2 = 2028. B was not chosen and is missing.
  EXPECT_EQ(
      Records("Out PROGNOSE"),
      "UNIT,PROGNOSE_PERIODE,Y_PROGNOSE\nA,2028,10.5\nA,2030,12.5\nC,2028,10.5\nC,2030,12.5\n");
  EXPECT_TRUE(HasResult("R"));

  Open([&] {
    // The forecasts start from record 4, the last of each unit. Both names have a 1 added because
    // the run has used the plain ones.
    const std::pair<ui::ControlId, std::string> shown[] = {
        {kField, "Y"},         {kReference, "X"},      {kUnits.field, "UNIT"},
        {kForecastStart, "4"}, {kForecastNumber, "2"}, {kCalendarUnit, "Jahr"},
        {kStart, "2020"},      {kIncrement, "2"},      {kResultName, "R1"},
        {kFileName, "Out1"}};
    for (const auto& [id, text] : shown) EXPECT_EQ(user_.Text(id), text) << id;
    for (const ui::ControlId id : {kUnits.per_unit, kOutputs.create_db, kOutputs.create_forecast_db,
                                   kOutputs.create_mape_db}) {
      EXPECT_TRUE(user_.IsChecked(id)) << id;
    }
    EXPECT_THAT(user_.CheckedItems(kUnits.list), ElementsAre("A", "C"));
    EXPECT_EQ(user_.Focused(), kField);
  });
}

TEST_F(TrendDialog, RunsOnlyAfterOkAndOutsideBatchAndEditMode) {
  const Steps choose = [&] { user_.Choose(kField, "Y"); };
  // Whichever way the dialog is left, it closes at once and the field chosen before is dropped.
  for (const Steps& leave :
       std::vector<Steps>{[&] { user_.Click(ui::kCancel); }, [&] { user_.Press("Esc"); },
                          [&] { user_.CloseWindow(); }}) {
    EXPECT_STATUS(Open([&] {
                    choose();
                    leave();
                    EXPECT_FALSE(user_.IsOpen());
                  }),
                  S_FALSE);
    EXPECT_STATUS(task_->IsDirty(), S_FALSE);
  }

  // In edit mode OK stores the settings in the task but starts nothing.
  ASSERT_OK(task_->put_EditMode(1));
  EXPECT_OK(Confirm(choose));
  EXPECT_EQ(task_->SeriesField(), BSTR("Y"));
  EXPECT_THAT(site_.report().batch, IsEmpty());

  ASSERT_OK(task_->put_BatchMode(1));
  EXPECT_OK(Confirm());
  // In batch mode OK hands the task to the host's batch, and no result appears in the database.
  EXPECT_EQ(site_.report().batch.size(), 1U);
  EXPECT_FALSE(HasResult("Trendanalyse"));

  // A new task has neither mode set, so this time the Return key both confirms and runs it.
  NewTask();
  EXPECT_OK(Open([&] { user_.Press("Return"); }));
  EXPECT_TRUE(HasResult("Trendanalyse"));
}

// Most cases are also wrong in a way that a later check would find.
TEST_F(TrendDialog, ChecksInOrder) {
  // Leaves a result in the database for the case further down that enters a name already in use.
  ASSERT_OK(Confirm([&] { user_.Enter(kResultName, "Taken"); }));
  const std::string forecasts =
      "Bei der Anzahl der Prognosen muss es sich um eine Ganzzahl zwischen 1 und ";
  // Also selects the clock scale without a unit, which a later check refuses. With the valid
  // number 12 that later complaint comes through.
  const auto forecast = [&](std::string_view number) {
    user_.Check(kGenerateForecast);
    user_.Enter(kForecastNumber, number);
    user_.Click(kClockScale);
  };
  const auto clock = [&](std::string_view unit, std::string_view first) {
    user_.Click(kClockScale);
    user_.Choose(kClockUnit, unit);
    user_.Enter(kStart, first);
  };
  // N is the trend field unless another is chosen, so taking N as reference is wrong as well, but
  // is reported after the units. The largest number of forecasts is the number of records: 12 for
  // the whole file, 4 once the units are analysed separately. 4294967297 would pass as 1 if it
  // were cut to 32 bits, and the step 18446744073709551617 would do so at 64 bits.
  ExpectRefusals({
      {[&] {
         user_.Check(kUnits.per_unit);
         user_.Choose(kReference, "N");
       },
       "Um die Daten zu filtern"},
      {[&] {
         ChooseUnits("UNIT");
         user_.Choose(kReference, "N");
       },
       "Die Prüfungseinheit wurde nicht ausgewählt."},
      {[&] {
         user_.Choose(kReference, "N");
         forecast("0");
       },
       "Bei dem Trendfeld und dem Referenzfeld"},
      {[&] { forecast("13"); }, forecasts + "12 ", kForecastNumber},
      {[&] { forecast(""); }, forecasts + "12 ", kForecastNumber},
      {[&] { forecast("4294967297"); }, forecasts + "12 ", kForecastNumber},
      {[&] {
         ChooseAllUnits();
         forecast("5");
       },
       forecasts + "4 ", kForecastNumber},
      {[&] { forecast("12"); }, "Das ausgewählte Uhrelement"},
      {[&] {
         user_.Click(kCalendarScale);
         user_.Enter(kStart, "");
       },
       "Das ausgewählte Kalenderelement"},
      {[&] {
         user_.Enter(kStart, "13");
         user_.Enter(kIncrement, "0");
       },
       kWrongStart + "1 und 12 ", kStart},
      {[&] { user_.Enter(kStart, "4294967297"); }, kWrongStart + "1 und 12 ", kStart},
      {[&] { ChooseCalendar("Tag", "32"); }, kWrongStart + "1 und 31 ", kStart},
      {[&] { ChooseCalendar("Monat (4 Wochen)", "14"); }, kWrongStart + "1 und 13 ", kStart},
      {[&] { ChooseCalendar("Quartal", ""); }, kWrongStart + "1 und 4 ", kStart},
      {[&] { ChooseCalendar("Jahr", "3988"); }, kWrongStart + "1900 und 3987 ", kStart},
      {[&] { clock("Stunde", "25"); }, kWrongStart + "1 und 24 ", kStart},
      {[&] { clock("Sekunde", "0"); }, kWrongStart + "1 und 60 ", kStart},
      {[&] {
         ChooseCalendar("Jahr", "2000");
         user_.Enter(kIncrement, "175");
       },
       "Der ausgewählte Schrittwert", kIncrement},
      {[&] {
         user_.Enter(kIncrement, "18446744073709551617");
         user_.Check(kCreateResult, false);
       },
       "Die Schrittgröße der Zeit muss zwischen 1 und 12 ", kIncrement},
      {[&] { user_.Check(kCreateResult, false); }, "Sie müssen auswählen, ob"},
      {[&] {
         user_.Enter(kResultName, "");
         ChooseAllFiles("");
       },
       "Sie müssen einen gültigen Ergebnisnamen", kResultName},
      {[&] { user_.Enter(kResultName, "Taken"); }, "Der vorgegebene Ergebnisname", kResultName},
      {[&] { ChooseAllFiles(std::string(250, '?')); }, "Der Dateiname, inklusive", kFileName},
      {[&] { ChooseAllFiles("../a"); }, "Dateiname ../a enthält ungültige Zeichen", kFileName},
      {[&] {
         user_.Check(kOutputs.create_mape_db);
         user_.Enter(kFileName, "");
       },
       "Sie müssen einen gültigen Dateinamen", kFileName},
  });
}

TEST_F(TrendDialog, APointInTheStartPassesOnlyAsTheDecimalSymbolOrForAnIndex) {
  // The field is emptied first so that it holds the pasted text alone. The views are captured by
  // value, as the steps run after this call is over.
  const auto paste = [&](std::string_view unit, std::string_view start) -> Steps {
    return [this, unit, start] {
      if (!unit.empty()) ChooseCalendar(unit, "");
      user_.Enter(kStart, "");
      user_.Paste(start);
    };
  };
  // The point is the decimal symbol here, so the text is read as 11.5 and stored as 11.
  EXPECT_OK(Confirm(paste("Monat", "11.500")));
  EXPECT_EQ(Stored(&Trend::get_TimeScaleStartValue), 11);

  const GermanLocale german;
  // With a comma as decimal symbol, the point no longer makes a valid month or year. The plain
  // index below still accepts it.
  ExpectRefusals({{paste("Monat", "11.500"), kWrongStart + "1 und 12 ", kStart},
                  {paste("Jahr", "2020.5"), kWrongStart + "1900 und 3987 ", kStart}});
  EXPECT_OK(Confirm(paste("", "11.500")));
}

TEST_F(TrendDialog, ChecksTheSizeOfTheInput) {
  const Steps nothing = [] {};
  const Steps forecast = [&] { user_.Check(kGenerateForecast); };
  const std::string too_many = "Die Gesamtanzahl der Datensätze";
  UseInput("TEXT\na\nb\n");
  ExpectRefusals({{nothing, "Es ist kein Feld ausgewählt."}});

  UseInput("Y\n1.5\n");
  // With one record both complaints apply, and the one about the forecasts comes first.
  ExpectRefusals(
      {{forecast, "Bei dem Startwert der Prognosen"}, {nothing, "Es müssen zumindest zwei"}});

  // From 1900 to 3987 there is room for 2088 years, so 2100 records do not fit. The wording
  // differs between the whole file and separate units.
  UseInput(UnitsCsv({{"A", 2100}}));
  ExpectRefusals({
      {[&] { ChooseCalendar("Jahr", "1900"); }, "Für die ausgewählte Zeitskala (Jahr)"},
      {[&] {
         ChooseAllUnits();
         ChooseCalendar("Jahr", "1900");
       },
       "Für die gewählte Zeitskala (Jahr)"},
  });

  // Chosen units count together here: A and B reach exactly 65536 and pass, while A and C have one
  // record more.
  UseInput(UnitsCsv({{"A", 32768}, {"B", 32768}, {"C", 32769}}));
  ExpectRefusals({{nothing, "Die Anzahl der Datensätze in der Eingabedatei"},
                  {[&] { ChooseAllUnits(); }, too_many},
                  {[&] {
                     ChooseUnits("UNIT", {"A", "C"});
                   },
                   too_many}});
  EXPECT_OK(Confirm([&] { ChooseUnits("UNIT", {"A", "B"}); }));
  ExpectMessage("Nicht alle");
}

TEST_F(TrendDialog, DeletesAFileAsSoonAsTheUserAgreesButNeverItsInput) {
  // The forecast file does not exist, so there are two questions and not three.
  folder_.Write("Out.VQD", "old");
  folder_.Write("Out MAPE.VQD", "old");
  const HRESULT status = Open([&] {
    ChooseAllFiles("Out");
    user_.Answer(true);
    // The refusal keeps the dialog open, but Out.VQD was deleted on the first answer and does not
    // come back.
    user_.Answer(false);
    user_.Click(ui::kOk);
    EXPECT_THAT(user_.TakeMessages(), ElementsAre(HasSubstr("Out.VQD"), HasSubstr("Out MAPE.VQD")));
    EXPECT_EQ(user_.Focused(), kFileName);

    // The name now points at the open input. The user agrees to overwrite it, yet the deletion
    // fails and the file stays.
    user_.Enter(kFileName, "In");
    user_.Answer(true);
    user_.Click(ui::kOk);
    EXPECT_THAT(user_.TakeMessages(),
                ElementsAre(HasSubstr("überschreiben?"), HasSubstr("kann nicht gelöscht werden")));
  });
  EXPECT_STATUS(status, S_FALSE);
  EXPECT_THAT(folder_.Files(), ElementsAre("In.VQD", "Out MAPE.VQD"));
}

TEST_F(TrendDialog, StaysOpenWhenTheTaskRefusesASetting) {
  NewTask<RefusingCtrl<Trend>>();
  EXPECT_STATUS(Confirm(), S_FALSE);
}

TEST_F(TrendDialog, FindsStoredFieldsByTheirWholeName) {
  // ORT_ALT, UMSATZ_VJ and KOSTEN_VJ begin with the stored names. The trend and reference names
  // match no whole field and must show as empty, while "ort" must find ORT past the longer name
  // before it.
  UseInput("ORT_ALT,ORT,UMSATZ_VJ,KOSTEN_VJ,Y\na,b,1.5,1.5,1.5\na,b,2.5,2.5,2.5\n");
  ASSERT_OK(task_->TrendField("UMSATZ"));
  ASSERT_OK(task_->RefField("KOSTEN"));
  ASSERT_OK(task_->put_AuditUnitField("ort"));
  Open([&] {
    EXPECT_EQ(user_.Text(kField), "");
    EXPECT_EQ(user_.Text(kReference), "");
    EXPECT_EQ(user_.Text(kUnits.field), "ORT");
  });
}

TEST_F(TrendDialog, ClearsWhatTheUserTookBack) {
  // The settings are made on the task, so the dialog opens with all of them switched on and has to
  // take them back.
  ASSERT_OK(task_->RefField("X"));
  ASSERT_OK(task_->put_AuditUnitField("UNIT"));
  ASSERT_OK(task_->put_GenerateForecast(1));
  ASSERT_OK(task_->put_CreateForecastDB(1));
  ASSERT_OK(Confirm([&] {
    EXPECT_TRUE(user_.IsEnabled(kFileName));
    user_.Click(kClearReference);
    user_.Click(kUnits.per_unit);
    user_.Click(kGenerateForecast);
    // The forecast file was the one output chosen, so switching off the forecasts also disables
    // the file name and the choice of fields.
    for (const ui::ControlId id : std::vector<ui::ControlId>{
             kUnits.field, kUnits.list, kForecastNumber, kOutputs.create_forecast_db, kFileName,
             kChooseFields, kCalendarUnit}) {
      EXPECT_FALSE(user_.IsEnabled(id)) << id;
    }
    EXPECT_THAT(user_.CheckedItems(kUnits.list), IsEmpty());
    // Without units the forecasts start from the end of the whole file again, which has 12
    // records.
    EXPECT_EQ(user_.Text(kForecastStart), "12");
  }));
  // The dialog must store the empty choices too, or the old reference and units would still apply
  // to the run. The forecast file is not written either, although its own box was never clicked.
  EXPECT_TRUE(task_->ReferenceField().IsEmpty());
  EXPECT_FALSE(task_->IsAuditingSelField());
  EXPECT_THAT(folder_.Files(), ElementsAre("In.VQD"));
}

TEST_F(TrendDialog, ShowsTheStoredNumberOfForecastsOnlyWhenTheyAreOn) {
  // Five forecasts are stored but switched off, so the dialog falls back to 1.
  ASSERT_OK(task_->GenerateForecasts(false, 2, 5));
  Open([&] { EXPECT_EQ(user_.Text(kForecastNumber), "1"); });
}

TEST_F(TrendDialog, OffersNeitherReferenceNorUnitsForASingleField) {
  UseInput("Y\n1.5\n2.5\n");
  EXPECT_OK(Confirm([&] {
    EXPECT_THAT(user_.Items(kReference), IsEmpty());
    EXPECT_FALSE(user_.IsEnabled(kUnits.per_unit));
  }));
}

TEST_F(TrendDialog, KeepsTheTrendFieldAndTheUnitFieldApart) {
  const std::string same = "Das Feld mit den Prüfungseinheiten darf nicht";
  const auto expect_taken_back = [&] {
    ExpectMessage(same);
    EXPECT_EQ(user_.Text(kUnits.field), "");
    EXPECT_THAT(user_.Items(kUnits.list), IsEmpty());
  };
  Open([&] {
    // N is already the trend field when the dialog opens, so choosing it for the units is refused
    // and the choice is emptied.
    ChooseUnits("N");
    expect_taken_back();
    // Here the conflict comes from the other side, by changing the trend field after the units.
    // The second round shows that N can be chosen again after it has been taken back.
    for (int round = 0; round < 2; ++round) {
      user_.Choose(kField, "Y");
      ChooseUnits("N");
      EXPECT_THAT(user_.Items(kUnits.list), ElementsAre("7"));
      user_.Choose(kField, "N");
      expect_taken_back();
    }
  });

  // Now the conflict comes from the task, and it is found on OK.
  ASSERT_OK(task_->put_AuditUnitField("N"));
  Open([&] {
    user_.Click(ui::kOk);
    expect_taken_back();
  });
  ASSERT_OK(task_->AddAuditUnit("7"));
  EXPECT_STATUS(Confirm(), S_FALSE);
  ExpectMessage(same);
}

TEST_F(TrendDialog, FieldChooserEditsTheTaskEvenWhenTheDialogIsCancelled) {
  Open([&] {
    // The button for choosing fields is disabled as long as no file is to be written.
    user_.Check(kCreateFile);
    // A second run of the driver is nested in the first, because the click does not return until
    // the field window closes. The inner steps work in that window.
    user_.Run(
        [&] {
          user_.Click(kChooseFields);
          return S_OK;
        },
        [&] {
          user_.Press("Alt+A");
          user_.Click(ui::kOk);
        });
  });
  // The outer dialog was never confirmed, yet the task has all four fields: the field window
  // writes to the task directly.
  EXPECT_EQ(task_->SelectedFields().NumberOfFields(), 4U);
}

TEST_F(TrendDialog, HasACleanLayoutTipsAndHelp) {
  ExpectCleanLayout();
  ExpectTips({{kReference, "Vergleich"}, {kUnits.list, "aller Einheiten"}, {kStart, "X-Achse"}});
  Open([&] {
    // Help is opened by key here, not by its button.
    user_.Press("F1");
    EXPECT_THAT(user_.HelpText(), StartsWith("Trendanalyse"));
  });
}

}  // namespace
}  // namespace plover::test
