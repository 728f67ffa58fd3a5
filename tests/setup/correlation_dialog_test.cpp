/*
 * Drives the correlation dialog as a user would and checks the files, results and complaints that
 * follow. A test sets up an input, lets the fixture open the dialog, and acts inside the steps;
 * Confirm adds the click on OK. Later dialogs in a test reuse the same task unless a new one is
 * made, which is how stored settings are seen to return.
 */
#include "correlation/ctrl.h"
#include "correlation/dialog_template.h"
#include "tests/setup/setup_fixture.h"

namespace plover::test {
namespace {

using namespace control;

class CorrelationDialog : public SetupFixture<clPloverCorrelationCtrl> {
 protected:
  CorrelationDialog() : SetupFixture(kUnits) {}

  void TickFields(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) user_.ClickRowBox(kFields, name);
  }
};

TEST_F(CorrelationDialog, LeadsToTheFileAndShowsItsSettingsAgain) {
  // B falls evenly while A rises, so the correlation is exactly -1.
  UseInput("NAME,A,B\nx,1,6\ny,2,4\nz,3,2\n");
  ASSERT_OK(Confirm([&] {
    EXPECT_EQ(user_.Title(), "Korrelation");
    EXPECT_THAT(user_.Items(kUnits.field), ElementsAre("A", "B", "NAME"));
    user_.Check(kAllFields);
    user_.Check(kOutputs.create_db);
  }));
  EXPECT_EQ(Records("Korrelation"), "FELDER,A,B\nA,1,-1\nB,-1,1\n");
  EXPECT_TRUE(HasResult("Korrelation"));

  Open([&] {
    EXPECT_THAT(user_.CheckedItems(kFields), ElementsAre("A", "B"));
    EXPECT_FALSE(user_.IsEnabled(kFields));
    // The first run has taken the plain names, so a number is added to both proposals.
    EXPECT_EQ(user_.Text(kOutputs.result_name), "Korrelation1");
    EXPECT_EQ(user_.Text(kOutputs.file_name), "Korrelation1");
    user_.Click(kAllFields);
    EXPECT_THAT(user_.CheckedItems(kFields), IsEmpty());
  });
}

TEST_F(CorrelationDialog, AllUnitsTakesInThoseThatAreNotListed) {
  // A unit with one record is too small to correlate and is left out of the list. All units still
  // covers it and writes its row with an empty value.
  UseInput(UnitsCsv({{"A", 3}, {"single", 1}, {"B", 3}}));
  ASSERT_OK(Confirm([&] {
    TickFields({"Y", "X"});
    ChooseAllUnits();
    EXPECT_THAT(user_.Items(kUnits.list), ElementsAre("A", "B"));
    user_.Check(kOutputs.create_db);
  }));
  EXPECT_EQ(Records("Korrelation"), "FELD_MIT_EINHEITEN,Y\nX/single,\nX/A,1\nX/B,1\n");

  // Taking back A ends the choice of all units, so "single" goes as well and B alone remains.
  ASSERT_OK(Confirm([&] { user_.PressSpaceOnRow(kUnits.list, "A"); }));
  EXPECT_EQ(Records("Korrelation1"), "FELD_MIT_EINHEITEN,Y\nX/B,1\n");
}

TEST_F(CorrelationDialog, FindsStoredFieldsByTheirWholeName) {
  // UMSATZ_VJ comes first and begins with the stored name, so a search by prefix would tick the
  // wrong field.
  UseInput("UMSATZ_VJ,UMSATZ,KOSTEN\n1,2,3\n");
  ASSERT_OK(task_->AddFieldForCorrelation("Umsatz"));
  Open([&] { EXPECT_THAT(user_.CheckedItems(kFields), ElementsAre("UMSATZ")); });
}

TEST_F(CorrelationDialog, ProposesNamesOnlyIfTheHostWantsThem) {
  host_.settings().use_default_file_names = false;
  Open([&] { EXPECT_EQ(user_.Text(kOutputs.file_name), ""); });
  host_.settings().use_default_names = false;
  Open([&] { EXPECT_EQ(user_.Text(kOutputs.result_name), ""); });
}

TEST_F(CorrelationDialog, ChecksInOrder) {
  const Steps no_file_name = [&] {
    user_.Check(kOutputs.create_db);
    user_.Enter(kOutputs.file_name, "");
  };
  // The order shows because cases break later rules too. The first lacks both names but hears
  // about the result name, and the first five have no field ticked, which is complained about
  // sixth.
  ExpectRefusals({
      {[&] {
         no_file_name();
         user_.Enter(kOutputs.result_name, "");
       },
       "Sie müssen einen gültigen Ergebnisnamen", kOutputs.result_name},
      {no_file_name, "Sie müssen einen gültigen Dateinamen", kOutputs.file_name},
      {[&] { user_.Click(kOutputs.create_result); }, "Sie müssen auswählen, ob"},
      {[&] { user_.Click(kUnits.per_unit); }, "Um die Daten zu filtern"},
      {[&] { ChooseUnits("UNIT"); }, "Die Prüfungseinheit wurde nicht"},
      {[] {}, "Wählen Sie einen Eintrag"},
      {[&] {
         TickFields({"N"});
         ChooseUnits("N", {"7"});
       },
       "Das Feld mit den Prüfungseinheiten"},
      {[&] { TickFields({"N"}); }, "Sie müssen zumindest zwei Felder"},
      {[&] {
         user_.Click(kAllFields);
         ChooseAllUnits();
       },
       "Wird ein Filter zugewiesen"},
  });
}

TEST_F(CorrelationDialog, HoldsEachUnitToTheRecordLimit) {
  // The limit holds for each unit by itself: A and B have 65546 records together and pass, while C
  // is one record over. Without units the whole file counts.
  UseInput(UnitsCsv({{"A", 10}, {"B", kRecordLimit}, {"C", kRecordLimit + 1}}));
  const std::string too_many =
      "Die Gesamtanzahl der Datensätze in der (den) ausgewählten Prüfungseinheit(en) überschreitet "
      "die Begrenzung von 65536.";
  ExpectRefusals({{[] {}, too_many}, {[&] { ChooseAllUnits(); }, too_many}});
  EXPECT_OK(Confirm([&] {
    TickFields({"Y", "X"});
    ChooseUnits("UNIT", {"A", "B"});
    // This notice comes with the choice of units, before OK. It has to be taken, since the fixture
    // expects no message to be left at the end.
    ExpectMessage("Nicht alle Prüfungseinheiten enthalten");
  }));
}

TEST_F(CorrelationDialog, StaysOpenWhenTheTaskRefusesASetting) {
  NewTask<RefusingCtrl<clPloverCorrelationCtrl>>();
  // The dialog does not pass on the setter's error; S_FALSE says that it was still open after OK.
  EXPECT_STATUS(Confirm([&] { user_.Check(kAllFields); }), S_FALSE);
}

TEST_F(CorrelationDialog, HasACleanLayoutTipsAndHelp) {
  ExpectCleanLayout();
  ExpectTips({{kAllFields, "alle unten"}, {kOutputs.file_name, "Standardnamen"}});
  Open([&] {
    user_.Click(kHelp);
    EXPECT_THAT(user_.HelpText(), StartsWith("Korrelation"));
  });
}

}  // namespace
}  // namespace plover::test
