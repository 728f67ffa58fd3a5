#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include "platform/com/class_table.h"
#include "platform/ui/help.h"
#include "tests/dialogs/sample_dialog.h"

namespace plover::test {
namespace {

using testing::HasSubstr;

// Stands in for the host, so that its setting can change while a dialog is open.
struct Configuration : Implements<IHostConfiguration> {
  explicit Configuration(const bool* off) : tips_off(off) {}

  HRESULT get_TooltipsOff(BOOL* off) override { return CopyOut(off, *tips_off); }
  HRESULT get_HelpFolder(BSTR* folder) override { return CopyOut(folder, ui::HelpFolder()); }
  HRESULT get_ProjectFolder(BSTR*) override { return E_NOTIMPL; }
  HRESULT get_WorkingFolder(BSTR*) override { return E_NOTIMPL; }
  HRESULT get_LocationName(BSTR*) override { return E_NOTIMPL; }
  HRESULT get_UseDefaultNames(BOOL*) override { return E_NOTIMPL; }
  HRESULT get_UseDefaultFileNames(BOOL*) override { return E_NOTIMPL; }

  const bool* tips_off;
};

class BalloonHelpTest : public SampleDialogTest {
 protected:
  QTextCharFormat LookOf(const QString& word) const {
    if (!user_.Balloon()) return {};
    return user_.Balloon()->findChild<QTextDocument*>()->find(word).charFormat();
  }

  bool tips_off_ = false;
  ClassRegistration host_{CLSID_ConfigureOrdo, ClassFactoryOf<Configuration>(&tips_off_)};
};

TEST_F(BalloonHelpTest, TheHostIsAskedForEveryTip) {
  Run([&] {
    tips_off_ = true;
    EXPECT_EQ(user_.Hover(kName), "");
    tips_off_ = false;
    user_.Grow(100, 50);
    EXPECT_EQ(user_.Hover(kName), "Ein Name <kurz>");
    EXPECT_EQ(user_.Hover(kAll), "");  // has no tip
  });
}

TEST_F(BalloonHelpTest, DrawsTheHouseStyle) {
  Run([&] {
    EXPECT_THAT(user_.Hover(kUnits), HasSubstr("Text blau rot"));
    for (const auto& [word, colour] : {std::pair{"Text", "#000000"},
                                       {"blau", "#0000ff"},
                                       {"rot", "#ff0000"},
                                       {"Beispiel", "#008000"}}) {
      EXPECT_EQ(LookOf(word).foreground().color().name().toStdString(), colour) << word;
      EXPECT_EQ(LookOf(word).fontPointSize(), 11) << word;
      EXPECT_EQ(LookOf(word).font().families().value(0).toStdString(), "Tahoma") << word;
    }
  });
}

TEST_F(BalloonHelpTest, WithoutTheHostThereIsNoTipAndNoHelp) {
  const ClassRegistration hidden(CLSID_ConfigureOrdo, nullptr);
  EXPECT_OK(Run([&] {
    EXPECT_EQ(user_.Hover(kName), "");
    user_.Press("F1");
    EXPECT_EQ(user_.HelpText(), "");
    user_.Click(ui::kOk);
  }));
}

TEST_F(BalloonHelpTest, HelpShowsThePageOfTheContextOrTheDefaultOne) {
  Run([&] {
    user_.Press("F1");
    EXPECT_THAT(user_.HelpText(), testing::StartsWith("Trendanalyse\n"));
    for (const auto& [context, title] : {std::pair{0x80001, "Korrelation\n"},
                                         {0x80003, "Zeitreihen\n"},
                                         {4711, "Statistische Analyse\n"}}) {
      ui::ShowContextHelp(ui::HelpFolder(), context);
      EXPECT_THAT(user_.HelpText(), testing::StartsWith(title));
    }
    EXPECT_FALSE(ui::HtmlHelp("missing.chm", ui::kDefaultTopic));
  });
  EXPECT_EQ(user_.HelpText(), "");
}

TEST(BalloonIconTest, FourKindsHaveAWholePicture) {
  for (int kind = 0; kind <= 5; ++kind) {
    const Image* icon = BalloonIcon(static_cast<TipIcon>(kind));
    ASSERT_EQ(icon != nullptr, kind >= 1 && kind <= 4) << kind;
    if (!icon) continue;
    EXPECT_EQ(icon->rows.size(), 32u);
    EXPECT_THAT(icon->rows, testing::Each(testing::SizeIs(32)));
  }
}

}  // namespace
}  // namespace plover::test
