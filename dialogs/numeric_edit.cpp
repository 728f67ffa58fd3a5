/*
 * Keeps the text of an edit box to what the number rules accept. Keys, pastes and calls from the
 * program are turned into a new state by clNumericText and then go through Change, which remembers
 * the state before for undo, or through Show, which does not. Without a control, the text lives in
 * kept_text_.
 */
#include "dialogs/numeric_edit.h"

#include <algorithm>
#include <utility>

namespace plover {

clNumericEdit::clNumericEdit() : rules_{.negative_format = NegativeCurrencyFormat()} {}

clNumericEdit& clNumericEdit::operator=(const clNumericEdit& other) {
  rules_ = other.rules_;
  allow_empty_ = other.allow_empty_;
  overwrite_ = other.overwrite_;
  default_value_ = other.default_value_;
  previous_ = other.previous_;
  // Show, not Change, so that the undo state just copied is not overwritten.
  Show({other.GetWindowText()});
  return *this;
}

clNumericEdit::~clNumericEdit() { Detach(); }

void clNumericEdit::Attach(ui::Edit& edit) {
  Detach();
  edit_ = &edit;
  // Detach has saved the text of a former control, so it moves on to the new one. It is set before
  // the filter is in place.
  edit_->SetText(kept_text_);
  edit_->SetFilter(this);
}

void clNumericEdit::Detach() {
  if (!edit_) return;
  kept_text_ = edit_->Text();
  // edit_ is cleared before the filter is removed, so a callback in between would find no control.
  std::exchange(edit_, nullptr)->SetFilter(nullptr);
}

void clNumericEdit::SetDecimalPlaces(int count) {
  if (count >= 0) rules_.decimals = static_cast<size_t>(count);
}

void clNumericEdit::SetValue(double value) { SetWindowText(rules_.Format(value)); }

double clNumericEdit::GetValue() const { return clNumericText::Parse(GetWindowText()); }

std::string clNumericEdit::GetWindowText() const { return edit_ ? edit_->Text() : kept_text_; }

void clNumericEdit::SetWindowText(std::string_view text) {
  if (text.empty() || rules_.IsValidText(text)) Change({rules_.Tidy(text)});
}

void clNumericEdit::OnChar(char32_t character) {
  Change(rules_.Type(State(), character, overwrite_));
}

void clNumericEdit::OnKey(ui::EditKey key) {
  switch (key) {
    case ui::EditKey::kInsert:
      overwrite_ = !overwrite_;
      break;
    case ui::EditKey::kUndo:
      // The current state becomes the new previous_, so a second undo brings back what the first
      // one took away. Change takes its argument by value, which lets it overwrite previous_
      // meanwhile.
      Change(previous_);
      break;
    case ui::EditKey::kBackspace:
    case ui::EditKey::kDelete:
      Change(rules_.DeleteRange(State(), key));
      ShowDefaultValue();
      break;
  }
}

void clNumericEdit::OnEdited(std::string_view text_before, ui::Selection selection_before) {
  const clEditState edited = State();
  // The control already holds the new text. The old one is put back first, so that a rejected text
  // leaves no trace and Change stores the right state for undo.
  Show({std::string(text_before), selection_before});
  if (!edited.text.empty() && !rules_.IsValidText(edited.text)) return;
  const std::string tidy = rules_.Tidy(edited.text);
  // Tidy may shorten the text: a caret at 7 goes to 5 if 5 characters remain.
  const size_t caret = std::min(edited.selection.caret, tidy.size());
  Change({tidy, {caret, caret}});
}

void clNumericEdit::OnCaretMoved() {
  const ui::Selection inside = clNumericText::KeepOffSign(State());
  // Set only on a difference, so a caret event that this call causes does not repeat it endlessly.
  if (inside != edit_->GetSelection()) edit_->SetSelection(inside);
}

void clNumericEdit::OnPaint() { ShowDefaultValue(); }

void clNumericEdit::OnDestroy() { Detach(); }

// Only in a box that is empty and must not be.
void clNumericEdit::ShowDefaultValue() {
  if (!allow_empty_ && GetWindowText().empty()) Show({rules_.Format(default_value_)});
}

clEditState clNumericEdit::State() const {
  return {GetWindowText(), edit_ ? edit_->GetSelection() : ui::Selection{}};
}

void clNumericEdit::Show(const clEditState& state) {
  if (!edit_) {
    kept_text_ = state.text;
    return;
  }
  edit_->SetText(state.text);
  edit_->SetSelection(state.selection);
}

void clNumericEdit::Change(clEditState state) {
  // A mere move of the caret is no undo step.
  if (state.text != GetWindowText()) previous_ = State();
  Show(state);
}

}  // namespace plover
