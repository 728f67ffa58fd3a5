// Filters the input of a `ui::Edit`, so that its text is always a number or empty. `clNumericText`
// has the rules; this class applies them to keys and pastes, and adds undo and a default value.
#pragma once

#include <string>
#include <string_view>

#include "dialogs/numeric_text.h"
#include "platform/ui/controls.h"

namespace plover {

class clNumericEdit : private ui::EditFilter {
 public:
  clNumericEdit();
  clNumericEdit(const clNumericEdit&) = delete;
  // Takes the other's settings and text, and keeps its own control.
  clNumericEdit& operator=(const clNumericEdit& other);
  virtual ~clNumericEdit();

  // Takes over the control, which then shows the text. Without a control the text is only kept.
  void Attach(ui::Edit& edit);

  // Two at first. A negative count is ignored.
  void SetDecimalPlaces(int count);
  // Shown in place of an empty text, unless that is allowed.
  void SetDefaultValue(double value) { default_value_ = value; }
  void SetAllowEmpty(bool allow) { allow_empty_ = allow; }
  void SetAllowNegative(bool allow) { rules_.allow_negative = allow; }

  void SetValue(double value);
  // 0 for an empty box. It may be far beyond any integer type: check its range before a cast.
  double GetValue() const;
  bool IsNegative() const { return GetValue() < 0; }

  std::string GetWindowText() const;
  // A text that is no number is ignored.
  void SetWindowText(std::string_view text);

 private:
  void OnChar(char32_t character) override;
  void OnKey(ui::EditKey key) override;
  void OnEdited(std::string_view text_before, ui::Selection selection_before) override;
  void OnCaretMoved() override;
  void OnPaint() override;
  void OnDestroy() override;

  void Detach();
  void ShowDefaultValue();
  clEditState State() const;
  void Show(const clEditState& state);
  // As `Show`, in a way that can be undone.
  void Change(clEditState state);

  clNumericText rules_;
  bool allow_empty_ = false;
  bool overwrite_ = false;
  double default_value_ = 0;
  clEditState previous_;
  std::string kept_text_;  // while there is no control
  ui::Edit* edit_ = nullptr;
};

}  // namespace plover
