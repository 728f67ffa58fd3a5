/*
 * Drives the panel that splits the records by the values of a field and lets the user tick which
 * of these units to analyse. Most tests write a CSV of units with their record counts, open the
 * dialog with steps to carry out, and then compare the list, the messages and what the task has
 * stored. A scan of the records fills the list, so some tests act while it is running. `Confirm`
 * yields S_FALSE when the choice is refused.
 */
#include <algorithm>
#include <chrono>

#include "tests/setup/trend_fixture.h"
#include "tests/support/german_locale.h"

namespace plover::test {
namespace {

using namespace control;

class UnitPanel : public TrendFixture {
 protected:
  DialogDriver::Texts Listed(int column = 0) const { return user_.Items(kUnits.list, column); }
  DialogDriver::Texts Ticked() const { return user_.CheckedItems(kUnits.list); }
  // Steps that are taken during the next scan.
  void InScan(Steps steps) { user_.WhenShown(kUnits.cancel_scan, std::move(steps)); }
};

// "single" has one record and is left out, which explains the message and the count of 3. Case
// does not matter to the order of names. As text, the count "10" would come before "2".
TEST_F(UnitPanel, ListsUnitsOfTwoRecordsAndSortsCountsAsNumbers) {
  UseInput(UnitsCsv({{"b", 10}, {"single", 1}, {"C", 2}, {"a", 9}}));
  Open([&] {
    ChooseUnits("UNIT", {"a"});
    ExpectMessage("Nicht alle Prüfungseinheiten haben");
    EXPECT_THAT(user_.Text(kUnits.count_text), StartsWith("Es gibt 3 "));
    EXPECT_THAT(Listed(), ElementsAre("a", "b", "C"));

    user_.ClickHeader(kUnits.list, 1);
    EXPECT_THAT(Listed(1), ElementsAre("2", "9", "10"));
    user_.ClickHeader(kUnits.list, 1);
    EXPECT_THAT(Listed(1), ElementsAre("10", "9", "2"));

    ChooseUnits("UNIT");  // no second scan
    EXPECT_THAT(Ticked(), ElementsAre("a"));
  });
}

// "B" is stored beforehand, so the result also shows that the dialog replaces the old choice. A
// click on row "A" merely selects it and must leave all units ticked.
TEST_F(UnitPanel, AnUntickedUnitIsNotAnalysedHoweverItWasUnticked) {
  for (const auto untick : {&DialogDriver::ClickRowBox, &DialogDriver::PressSpaceOnRow}) {
    NewTask();
    ASSERT_OK(task_->AddAuditUnit("B"));
    EXPECT_OK(Confirm([&] {
      ChooseAllUnits();
      user_.ClickRow(kUnits.list, "A");
      EXPECT_TRUE(user_.IsChecked(kUnits.all_units));
      (user_.*untick)(kUnits.list, "B");
    }));
    EXPECT_TRUE(task_->IsAuditingChosenUnits());
    EXPECT_THAT(task_->AuditUnits(), ElementsAre("A", "C"));
  }
}

// With one unit ticked, the start is its record count: 3 for "B", whichever row is selected. For
// all units it is 5, from "A", since "0" has too few records to be listed. Without a split it is
// 18, which is 1 + 5 + 3 + 9 and so includes "0".
TEST_F(UnitPanel, TheForecastStartSuitsTheRunWhateverWasClicked) {
  UseInput(UnitsCsv({{"0", 1}, {"A", 5}, {"B", 3}, {"C", 9}}));
  const std::pair<Steps, uint32_t> cases[] = {
      {[&] {
         ChooseUnits("UNIT", {"B"});
         user_.ClickRow(kUnits.list, "C");
       },
       3},
      {[&] {
         ChooseUnits("UNIT", {"C", "B"});
         user_.PressSpaceOnRow(kUnits.list, "C");
       },
       3},
      {[&] { ChooseAllUnits(); }, 5},
      {[&] {
         ChooseUnits("UNIT", {"B"});
         user_.Click(kUnits.per_unit);
       },
       18},
  };
  for (const auto& [choose, start] : cases) {
    NewTask();
    ASSERT_OK(task_->put_GenerateForecast(1));
    EXPECT_OK(Confirm(choose));
    EXPECT_EQ(Stored(&Trend::get_ForecastStartValue), start);
    ExpectMessage("Nicht alle");
  }
}

// Stored "1" has a single record, so it is not listed, and it must not be taken for "10". "a" and
// "A" are two units. Numbers, dates and times are sorted by value: 31.12.2023 comes before
// 01.02.2024, although its text would come after.
TEST_F(UnitPanel, FindsStoredUnitsByTheirWholeKey) {
  const GermanLocale german;
  const struct {
    UnitSizes units;
    std::string stored;
    DialogDriver::Texts listed;
  } cases[] = {
      {{{"10", 2}, {"9", 2}, {"-1", 2}}, "9", {"-1", "9", "10"}},
      {{{"10", 2}, {"1", 1}}, "1", {"10"}},
      {{{"a", 2}, {"A", 2}}, "a", {"A", "a"}},
      {{{"2024-02-01", 2}, {"2023-12-31", 2}}, "01.02.2024", {"31.12.2023", "01.02.2024"}},
      {{{"10:00:00", 2}, {"09:30:00", 2}}, "10:00:00", {"09:30:00", "10:00:00"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.stored);
    UseInput(UnitsCsv(test.units));
    ASSERT_OK(task_->put_AuditUnitField("UNIT"));
    ASSERT_OK(task_->AddAuditUnit(test.stored));
    const bool listed = std::ranges::count(test.listed, test.stored) > 0;
    const HRESULT status = Confirm([&] {
      EXPECT_EQ(Listed(), test.listed);
      // Builds a list with one copy of the key, or an empty one when the key is not listed.
      EXPECT_EQ(Ticked(), DialogDriver::Texts(listed ? 1 : 0, test.stored));
    });
    EXPECT_STATUS(status, listed ? S_OK : S_FALSE);
    if (!listed) ExpectMessage("Die Prüfungseinheit wurde nicht");
  }
}

// While the scan runs, the other controls are disabled, OK and Cancel included. After the
// cancellation nothing is listed, so OK is refused and the dialog stays open for a second scan.
TEST_F(UnitPanel, ACancelledScanLeavesNoUnitsAndCanBeRepeated) {
  ASSERT_OK(task_->TrendField("Y"));
  ASSERT_OK(task_->put_AuditUnitField("N"));
  EXPECT_OK(Confirm([&] {
    EXPECT_TRUE(user_.IsChecked(kUnits.all_units));
    InScan([&] {
      for (const ui::ControlId id :
           std::vector<ui::ControlId>{ui::kOk, ui::kCancel, kField, kReference, kUnits.per_unit,
                                      kUnits.field, kStart, kResultName, kCreateFile}) {
        EXPECT_FALSE(user_.IsEnabled(id)) << id;
      }
      user_.Click(kUnits.cancel_scan);
    });
    ChooseAllUnits();
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_FALSE(user_.IsVisible(kUnits.progress));
    user_.Click(ui::kOk);
    ExpectMessage("Die Prüfungseinheit wurde nicht");

    ChooseUnits("UNIT");
    EXPECT_EQ(user_.Focused(), kUnits.field);
    user_.Check(kUnits.all_units);
    EXPECT_THAT(Ticked(), ElementsAre("A", "B", "C"));
  }));
}

TEST_F(UnitPanel, ClosingTheWindowEndsTheScan) {
  UseInput(UnitsCsv({{"A", 2}, {"B", 3}}));
  const HRESULT status = Open([&] {
    InScan([&] { user_.CloseWindow(); });
    ChooseUnits("UNIT");
  });
  EXPECT_STATUS(status, S_FALSE);
}

TEST_F(UnitPanel, AScanThatCannotReadSaysSoAndListsNothing) {
  UseInput(UnitsCsv({{"A", 10000}, {"LAST", 2}}));
  std::string bytes = folder_.Read("In.VQD");
  // Spoils one byte of the last "LAST". The 10,000 records of "A" come first, and the file must
  // still open, so that the failure appears during the scan. If the text is not found, `at`
  // throws.
  bytes.at(bytes.rfind("LAST")) = 'X';
  ASSERT_OK(task_->put_Database(OpenForTasks(folder_.Write("Damaged.VQD", bytes)).get()));
  EXPECT_STATUS(Confirm([&] { ChooseAllUnits(); }), S_FALSE);
  // The first message comes from the failed scan and names the file. The second comes from
  // confirming with an empty list.
  EXPECT_THAT(user_.TakeMessages(),
              ElementsAre(HasSubstr("Damaged.VQD"), StartsWith("Die Prüfungseinheit wurde nicht")));
}

// In "UNIT" each value has one record, so no unit reaches the minimum of two. The other fields are
// refused with a different message.
TEST_F(UnitPanel, RefusesStoredUnitsThatCannotBeAnalysed) {
  UseInput(UnitsCsv({{"A", 1}, {"B", 1}}));
  for (const auto& [field, message] : {std::pair{"UNIT", "Es müssen zumindest zwei"},
                                       {"GONE", "Um die Daten"},
                                       {"X", "Um die Daten"}}) {
    ASSERT_OK(task_->put_AuditUnitField(field));
    EXPECT_STATUS(Confirm([&] { EXPECT_THAT(user_.LayoutFaults(), IsEmpty()); }), S_FALSE);
    ExpectMessage(message);
  }
}

// The limit is far above what this takes, and far below what a search for each row would take.
TEST_F(UnitPanel, CopesWithTheLongestListThatCanBeAnalysed) {
  UnitSizes units;
  // Units "0" to "32767" with two records each fill the limit of 65,536 records.
  for (int unit = 0; unit < kRecordLimit / 2; ++unit) units.emplace_back(std::to_string(unit), 2);
  UseInput(UnitsCsv(units));
  ASSERT_OK(task_->put_EditMode(1));

  const auto began = std::chrono::steady_clock::now();
  ASSERT_OK(Confirm([&] {
    ChooseAllUnits();
    // Every count is 2, so this sort meets nothing but ties.
    user_.ClickHeader(kUnits.list, 1);
    user_.ClickHeader(kUnits.list, 0);
    user_.ClickRowBox(kUnits.list, "0");
  }));
  // Opens the dialog again with 32,767 stored units, each of which has to be found among 32,768
  // rows.
  ASSERT_OK(Confirm());
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(20));
  EXPECT_EQ(task_->AuditUnits().size(), units.size() - 1);
  // In the order of numbers "32767" is last; as text it would be "9999".
  EXPECT_EQ(task_->AuditUnits().back(), "32767");
}

}  // namespace
}  // namespace plover::test
