/*
 * Tests number entry on two levels: the text rules alone, and a clNumericEdit attached to an edit
 * control in a running dialog. For the rules, Read turns a marked string into text and selection,
 * and Press feeds the state through Type or DeleteRange key by key, then marks the caret in what
 * is left. The dialog tests send keys and pastes through `user_` and compare the shown text with
 * the value that `edit_` reports.
 */
#include "dialogs/numeric_edit.h"

#include <QWidget>

#include "tests/dialogs/sample_dialog.h"

namespace plover::test {
namespace {

using enum NegativeFormat;

// "|" marks the caret, "[" and "]" a selection.
clEditState Read(std::string text) {
  // A text without a mark makes erase throw, so one is required. The opening mark goes first,
  // which makes `end` an index into the unmarked text: "1[2.3]4" becomes "12.34" with the
  // selection 1 to 4.
  const size_t anchor = text.find_first_of("|[");
  text.erase(anchor, 1);
  const size_t end = text.find(']');
  if (end == std::string::npos) return {text, {anchor, anchor}};
  return {text.erase(end, 1), {anchor, end}};
}

// "<" is Backspace, ">" Delete and "^" Insert.
std::string Press(const clNumericText& rules, const std::string& before, std::string_view keys) {
  clEditState state = Read(before);
  bool overwrite = false;
  for (const char key : keys) {
    if (key == '^') {
      overwrite = !overwrite;
    } else if (key == '<' || key == '>') {
      state = rules.DeleteRange(state, key == '<' ? ui::EditKey::kBackspace : ui::EditKey::kDelete);
    } else {
      state = rules.Type(state, key, overwrite);
    }
  }
  // Only the caret is marked, so a selection that remains after the last key does not show in the
  // comparison.
  return state.text.insert(state.selection.caret, "|");
}

TEST(NumericTextTest, Keys) {
  // With two decimals a third digit is dropped, so "12.345" ends as "12.34". In overwrite mode a 7
  // typed into "1|.25" steps over the point and replaces the 2.
  const clNumericText whole{0, false};
  const clNumericText money{2, true, kLeadingMinus};
  const clNumericText trailing{0, true, kTrailingMinus};
  const clNumericText brackets{0, true, kParentheses};
  const struct {
    clNumericText rules;
    const char *before, *keys, *after;
  } cases[] = {
      {whole, "|", "0012", "12|"},        {whole, "1|", "a.,- 2", "12|"},
      {whole, "[12]", "7", "7|"},         {whole, "1|23", "^99", "199|"},
      {whole, "12|", "<<<", "|"},         {whole, "|105", ">2", "2|05"},
      {whole, "|12", "<", "|12"},         {whole, "12|", ">", "12|"},
      {whole, "1.5|", "<<", "1|"},        {money, "|", "12.345", "12.34|"},
      {money, "0|.00", "5", "5|.00"},     {money, "1|.25", "^7", "1.7|5"},
      {money, "3.25|", "<", "3.2|0"},     {money, "13|.00", "<", "1|.00"},
      {money, "3|.50", "<", "0|.50"},     {money, "3.|50", "<", "3|.50"},
      {money, "1[2.3]4", ">", "1|.04"},   {money, "1.[23]", ">", "1.|00"},
      {money, "[1.23]", ">", "|"},        {money, "1|.00", "-", "-1|.00"},
      {money, "-1|.00", "-", "1|.00"},    {money, "0|.00", "-", "0|.00"},
      {money, "[-1]2.00", ">", "-|2.00"}, {money, "|-1.00", "2", "-2|1.00"},
      {money, "[-1.00]", "2", "2|.00"},   {trailing, "4|", "-2", "42|-"},
      {trailing, "4-|", "2", "4-|"},      {trailing, "4-|", "<", "4|"},
      {brackets, "4|", "-", "(4|)"},      {brackets, "(42)|", "<<", "(4|)"},
  };
  for (const auto& [rules, before, keys, after] : cases) {
    EXPECT_EQ(Press(rules, before, keys), after) << before << " after " << keys;
  }
  // Typing stops at 259 characters; the other 41 nines are ignored.
  EXPECT_EQ(Press(whole, "|", std::string(300, '9')), std::string(259, '9') + "|");
}

TEST(NumericTextTest, ValidTexts) {
  for (const char* text : {"7", " 1.5 ", "-3", "3-", "(3)", ".5"}) {
    EXPECT_TRUE(clNumericText{}.IsValidText(text)) << text;
  }
  for (const char* text : {"", " ", "-", "1.5.2", "1,5", "1 2", "--3", "(3", "3)", "(-3)", "1e5"}) {
    EXPECT_FALSE(clNumericText{}.IsValidText(text)) << text;
  }
  // One character more than typing can produce is refused.
  EXPECT_FALSE(clNumericText{}.IsValidText(std::string(260, '1')));
  EXPECT_FALSE(clNumericText{.allow_negative = false}.IsValidText("(3)"));
}

TEST(NumericTextTest, NegativeValuesReadBackInEveryFormat) {
  for (const auto& [format, text] :
       {std::pair{kLeadingMinus, "-4.50"}, {kTrailingMinus, "4.50-"}, {kParentheses, "(4.50)"}}) {
    const clNumericText rules{2, true, format};
    EXPECT_EQ(rules.Format(-4.5), text);
    // Tidy accepts a trailing minus under each of the formats, strips the leading zeros and pads
    // to two places before it writes the sign in its own way.
    EXPECT_EQ(rules.Tidy("004.5-"), text);
    EXPECT_EQ(rules.Parse(text), -4.5);
    // A value that rounds to zero must lose its sign.
    EXPECT_EQ(rules.Format(-0.001), "0.00");
  }
}

class NumericEditTest : public SampleDialogTest {
 protected:
  NumericEditTest() {
    // Attaching waits for on_init, when the dialog can hand out its controls.
    dialog_.on_init = [this] { edit_.Attach(dialog_.Item<ui::Edit>(kName)); };
  }

  clNumericEdit edit_;
};

TEST_F(NumericEditTest, TakesOnlyNumbersFromKeysAndClipboard) {
  clNumericEdit model;
  model.SetDecimalPlaces(0);
  model.SetAllowEmpty(true);
  model.SetAllowNegative(false);
  model.SetWindowText("007");
  // Assignment has to carry both settings and text, since `edit_` has no control until the dialog
  // runs.
  edit_ = model;
  EXPECT_OK(Run([&] {
    EXPECT_EQ(user_.Text(kName), "7");
    // The minus, the letter and the point are each refused under these settings, which leaves 12.
    user_.Enter(kName, "-1x.2");
    EXPECT_EQ(user_.Text(kName), "12");
    // A paste is judged as a whole and refused without touching the old text. Its decimals are not
    // held to the limit for typed keys, so "1.5" gets in although no places are allowed.
    for (const auto& [pasted, shown] :
         {std::pair{"1.5.2", "12"}, {"-3", "12"}, {"1.5", "1.5"}, {" 008", "8"}}) {
      user_.Press("Ctrl+A");
      user_.Paste(pasted);
      EXPECT_EQ(user_.Text(kName), shown) << pasted;
    }
    // Undo takes back the paste of 8 and returns to 1.5, which the refused "zwei" then leaves in
    // place.
    user_.Press("Ctrl+Z");
    EXPECT_EQ(edit_.GetValue(), 1.5);
    edit_.SetWindowText("zwei");
    EXPECT_EQ(edit_.GetValue(), 1.5);
    user_.Enter(kName, "");
    EXPECT_EQ(edit_.GetWindowText(), "");
    user_.Type("4294967297");
    user_.Press("Return");
  }));
  EXPECT_EQ(edit_.GetValue(), 4294967297.0);  // outlives the window, and does not wrap
}

TEST_F(NumericEditTest, ShowsTheDefaultAndKeepsTheCaretOffTheSign) {
  edit_.SetDefaultValue(1);
  Run([&] {
    user_.Widget(kName).repaint();
    EXPECT_EQ(user_.Text(kName), "1.00");
    edit_.SetValue(-23);
    EXPECT_TRUE(edit_.IsNegative());
    user_.Press("End");
    // "-23.00" has six characters, so seven steps would run past its start, yet the selection must
    // stop after the five behind the sign.
    for (int i = 0; i < 7; ++i) user_.Press("Shift+Left");
    EXPECT_EQ(user_.SelectedText(kName), "23.00");
    // Empty text was not allowed here, so clearing the field brings the default back.
    user_.Enter(kName, "");
    EXPECT_EQ(user_.Text(kName), "1.00");
  });
}

}  // namespace
}  // namespace plover::test
