#include "dialogs/list_ctrl_sort.h"

#include <algorithm>
#include <utility>

#include "tests/dialogs/sample_dialog.h"
#include "tests/support/german_locale.h"

namespace plover::test {
namespace {

using Texts = DialogDriver::Texts;

class ListSortTest : public SampleDialogTest {
 protected:
  Texts Sorted(const Texts& texts, bool ascending, SortKind kind) {
    std::vector<ui::ListView::Row> rows;
    for (const std::string& text : texts) rows.push_back({"", text});
    Units().SetRows(std::move(rows));
    clListCtrlSort(Units(), 1).Sort(ascending, kind);
    return user_.Items(kUnits, 1);
  }
};

TEST_F(ListSortTest, OrdersEachKindBothWays) {
  const GermanLocale german;
  const std::pair<SortKind, Texts> cases[] = {
      {SortKind::kWholeNumbers,
       {"-2147483648", "x", "9", "10", "2147483647", "99999999999999999998",
        "99999999999999999999"}},
      {SortKind::kText, {"10", "9", "a", "B", "äa", "Äb"}},
      {SortKind::kDatesAndTimes, {"Invalid DateTime", "31.12.1969", "02.01.2005", "01.02.2005"}},
      {SortKind::kDatesAndTimes, {"09:59:59", "10:00:00", "99:00:00", "100:00:00"}},
      {SortKind::kDecimals,
       {"-1.5", "nan", "1.25", "1.5", "10", "9007199254740992", "9007199254740993"}},
      {SortKind::kText, {}},
  };
  Run([&] {
    for (const auto& [kind, ascending] : cases) {
      const Texts descending(ascending.rbegin(), ascending.rend());
      EXPECT_EQ(Sorted(descending, true, kind), ascending);
      EXPECT_EQ(Sorted(ascending, false, kind), descending);
    }
  });
}

TEST_F(ListSortTest, EqualRowsKeepTheirOrder) {
  const GermanLocale german;
  const std::pair<SortKind, Texts> cases[] = {
      {SortKind::kDecimals, {"1.50", "1.5", "01.5"}},
      {SortKind::kDatesAndTimes, {"1.2.2005", "01.02.2005", "1.02.2005"}},
      {SortKind::kDatesAndTimes, {"b", "c", "a"}},
      {SortKind::kNone, {"2", "3", "1"}},
  };
  Run([&] {
    for (const auto& [kind, texts] : cases) {
      for (const bool ascending : {true, false}) EXPECT_EQ(Sorted(texts, ascending, kind), texts);
    }
  });
}

TEST_F(ListSortTest, ChecksAndSelectionMoveWithTheRowsOfALongList) {
  constexpr size_t kCount = 32768;
  Run([&] {
    std::vector<ui::ListView::Row> rows;
    for (size_t i = 0; i < kCount; ++i) rows.push_back({std::to_string(i * 7 % kCount), "2"});
    Units().SetRows(std::move(rows));
    user_.ClickRowBox(kUnits, "14");
    clListCtrlSort(Units(), 0).Sort(false, SortKind::kWholeNumbers);
    EXPECT_THAT(Units().CheckedRows(), testing::ElementsAre(kCount - 15));
    EXPECT_EQ(user_.Text(kUnits), "14");
  });
}

}  // namespace
}  // namespace plover::test
