#include <QApplication>
#include <QWidget>

#include "platform/ui/progress_window.h"
#include "tests/dialogs/sample_dialog.h"

namespace plover::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using DialogTest = SampleDialogTest;

TEST_F(DialogTest, EndsWithOkOrCancel) {
  EXPECT_OK(Run([&] { user_.Click(ui::kOk); }));
  EXPECT_OK(Run([&] { user_.Press("Return"); }));
  for (const DialogDriver::Steps& cancel : std::vector<DialogDriver::Steps>{
           [&] { user_.Click(ui::kCancel); }, [&] { user_.Press("Esc"); },
           [&] { user_.CloseWindow(); }}) {
    const HRESULT status = Run([&] {
      cancel();
      EXPECT_FALSE(user_.IsOpen());
    });
    EXPECT_STATUS(status, S_FALSE);
  }
}

TEST_F(DialogTest, KeysDoNotPressDisabledButtons) {
  Run([&] {
    dialog_.EnableItems({ui::kOk, ui::kCancel}, false);
    user_.Press("Return");
    user_.Press("Esc");
    EXPECT_TRUE(user_.IsOpen());
  });
}

TEST_F(DialogTest, TabsInTemplateOrderAndFollowsMnemonics) {
  Run([&] {
    for (const ui::ControlId next : {kName, kAll, kFirstRadio, kUnitField}) {
      EXPECT_EQ(user_.Focused(), next);
      user_.Press("Tab");
    }
    user_.Press("Alt+I");
    EXPECT_TRUE(user_.IsChecked(kAll)) << "the next key would overtake the click";
    EXPECT_EQ(user_.Focused(), kAll);
    user_.Press("Alt+D");
    user_.Type("Größe");
    EXPECT_EQ(dialog_.Item(kName).Text(), "Größe");
  });
}

TEST_F(DialogTest, ButtonsReportOnlyWhatTheUserDoes) {
  Run([&] {
    std::vector<ui::ControlId> clicks;
    for (const ui::ControlId id : {kAll, kFirstRadio, kSecondRadio, kOtherRadio}) {
      dialog_.Item<ui::Button>(id).OnClick([&, id] { clicks.push_back(id); });
      dialog_.Item<ui::Button>(id).SetChecked(true);
    }
    EXPECT_FALSE(user_.IsChecked(kFirstRadio));
    user_.Click(kAll);
    user_.Click(kOtherRadio);  // disabled
    user_.Click(kFirstRadio);
    user_.Press("Down");
    EXPECT_THAT(clicks, ElementsAre(kAll, kFirstRadio, kSecondRadio));
    EXPECT_TRUE(user_.IsChecked(kOtherRadio));  // of another group
  });
}

TEST_F(DialogTest, ListsSortFindWholeNamesAndReportTheUsersChoice) {
  Run([&] {
    for (const ui::ControlId id : {kFields, kUnitField}) {
      auto& list = dialog_.Item<ui::ItemList>(id);
      std::vector<std::string> chosen;
      list.OnSelect([&] { chosen.push_back(list.SelectedText()); });
      for (const char* name : {"UMSATZ_VJ", "Zins", "menge"}) list.AddItem(name);
      EXPECT_THAT(user_.Items(id), ElementsAre("menge", "UMSATZ_VJ", "Zins"));
      EXPECT_EQ(list.SelectedIndex(), std::nullopt);
      EXPECT_EQ(list.Find("UMSATZ"), std::nullopt);

      list.Select(list.Find("ZINS"));
      EXPECT_EQ(user_.Text(id), "Zins");
      user_.Choose(id, "menge");
      list.Select(std::nullopt);
      EXPECT_EQ(user_.Text(id), "");
      EXPECT_THAT(chosen, ElementsAre("menge"));
    }
  });
}

TEST_F(DialogTest, ListViewReportsTicksHoweverTheUserMakesThem) {
  Run([&] {
    std::vector<std::string> events;
    const auto note = [&](std::string what) {
      return [&, what](size_t index) { events.push_back(what + std::to_string(index)); };
    };
    Units().OnCheck(note("check "));
    Units().OnColumnClick(note("column "));
    Units().SetRows({{"Nord", "3"}, {"Ost", "2"}, {"Süd", "2"}});
    Units().SetAllChecked(true);

    user_.ClickRowBox(kUnits, "Nord");
    user_.PressSpaceOnRow(kUnits, "Süd");
    user_.ClickRow(kUnits, "Ost");
    user_.ClickHeader(kUnits, 1);
    EXPECT_THAT(events, ElementsAre("check 0", "check 2", "column 1"));
    EXPECT_THAT(user_.CheckedItems(kUnits), ElementsAre("Ost"));
    EXPECT_THAT(Units().CheckedRows(), ElementsAre(1));
  });
}

TEST_F(DialogTest, ControlsFollowTheirAnchorsDownToTheTemplatesSize) {
  Run([&] {
    const auto places = [&] {
      return std::vector{user_.Widget(kName).geometry(), user_.Widget(kUnits).geometry(),
                         user_.Widget(ui::kOk).geometry()};
    };
    const std::vector<QRect> first = places();
    EXPECT_THAT(user_.LayoutFaults(), IsEmpty());
    user_.Grow(200, 100);
    EXPECT_THAT(places(), ElementsAre(first[0], first[1].adjusted(0, 0, 200, 100),
                                      first[2].translated(200, 0)));
    user_.Grow(-400, -400);
    EXPECT_EQ(places(), first);
  });
}

TEST_F(DialogTest, TheLayoutCheckSeesClippingAndOverlap) {
  Run([&] {
    dialog_.Item(kScan).SetText("Prüfungseinheiten suchen");
    dialog_.SetResize({kName}, ui::kTopLeft, ui::kTopRight);
    user_.Grow(200, 0);
    EXPECT_THAT(user_.LayoutFaults(),
                ElementsAre("100 overlaps 102", "102 overlaps 110", "112 is clipped"));
  });
}

TEST_F(DialogTest, LongWorkSeesTheWindowBeingClosed) {
  const HRESULT status = Run([&] {
    dialog_.Item(kBar).Show(false);
    dialog_.Item<ui::Button>(kScan).OnClick([&] {
      dialog_.Item(kBar).Show(true);
      dialog_.Item(ui::kCancel).Enable(false);
      while (dialog_.PumpMessages()) dialog_.Item<ui::ProgressBar>(kBar).SetPercent(50);
      dialog_.Item(ui::kCancel).Enable(true);
    });
    user_.WhenShown(kBar, [&] { user_.CloseWindow(); });
    user_.Click(kScan);
  });
  EXPECT_STATUS(status, S_FALSE);
}

TEST_F(DialogTest, MessagesAndQuestionsAreBoxes) {
  dialog_.on_init = [] { ui::ShowMessage("<b>vorab</b>"); };
  Run([&] {
    user_.Answer(true);
    EXPECT_TRUE(ui::AskYesNo("a\r\nb?"));
    EXPECT_FALSE(ui::AskYesNo("c?"));
  });
  EXPECT_THAT(user_.TakeMessages(), ElementsAre("<b>vorab</b>", "a\nb?", "c?"));
}

TEST_F(DialogTest, AQuestionHasHelpAndIsNotConfirmedByAccident) {
  user_.InNextMessageBox([&] {
    user_.Press("F1");
    EXPECT_THAT(user_.HelpText(), HasSubstr("Datei überschreiben"));
    user_.Press("Return");
  });
  user_.Answer(true);  // never given, because Enter has answered
  EXPECT_FALSE(ui::AskYesNo("Überschreiben?", 9041));
}

TEST_F(DialogTest, AQuestionIsAnsweredByItsMnemonicAtOnce) {
  for (const char* key : {"Alt+J", "J"}) {
    user_.InNextMessageBox([&] { user_.Press(key); });  // a box that is still open then gets No
    EXPECT_TRUE(ui::AskYesNo("Überschreiben?")) << key;
  }
}

TEST_F(DialogTest, TheWaitCursorLastsAsLongAsItsObject) {
  {
    const ui::WaitCursor wait;
    ASSERT_TRUE(QApplication::overrideCursor());
    user_.InNextMessageBox([] { EXPECT_EQ(*QApplication::overrideCursor(), Qt::ArrowCursor); });
    ui::ShowMessage("Hinweis");
    EXPECT_EQ(*QApplication::overrideCursor(), Qt::WaitCursor);
  }
  EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(DialogTest, TheProgressWindowStaysAfterCancel) {
  ui::ProgressWindow progress("Cancel");
  ASSERT_OK(progress.Open("Trendanalyse"));
  progress.SetPercent(40);
  EXPECT_EQ(user_.Title(), "Trendanalyse");
  EXPECT_THAT(user_.LayoutFaults(), IsEmpty());
  EXPECT_FALSE(progress.IsCancelled());
  user_.Click(ui::kCancel);
  EXPECT_TRUE(progress.IsCancelled());
  EXPECT_TRUE(user_.Window().isVisible());
}

}  // namespace
}  // namespace plover::test
