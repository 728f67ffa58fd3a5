// Plays the user of real windows on Qt's offscreen platform (target ui_support).
//
//   DialogDriver user;
//   EXPECT_OK(user.Run([&] { return dialog.DoModal(); }, [&] {
//     user.Click(kCreateFile);
//     user.Enter(kFileName, "Umsatz");
//     user.Click(ui::kOk);
//   }));
//   EXPECT_THAT(user.TakeMessages(), IsEmpty());
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/hresult.h"
#include "platform/ui/dialog_template.h"

class QTimer;
class QWidget;

namespace plover::test {

// Controls are looked for in the dialog that is in front. Actions are key and mouse events, so a
// disabled control ignores them.
class DialogDriver {
 public:
  using Steps = std::function<void()>;
  using Texts = std::vector<std::string>;

  DialogDriver();
  ~DialogDriver();

  // Calls `open`, which shows a modal dialog, and takes the steps once that is on the screen. A
  // dialog that they leave open is closed. Steps may call this again for a dialog of the dialog.
  HRESULT Run(const std::function<HRESULT()>& open, const Steps& steps);
  // Takes the steps at the first pump of messages that finds this control on the screen: in the
  // middle of the long work that a later action starts.
  void WhenShown(ui::ControlId id, Steps steps);

  // Message boxes are closed as they appear. A question gets the next of these answers, else No.
  void Answer(bool yes) { answers_.push_back(yes); }
  // The texts of the boxes since the last call.
  Texts TakeMessages();
  // Takes the steps while the next message box is open.
  void InNextMessageBox(Steps steps) { in_message_box_ = std::move(steps); }

  void Click(ui::ControlId id);
  // Clicks a check box unless it has that state.
  void Check(ui::ControlId id, bool checked = true);
  // Types over the whole text of an edit box.
  void Enter(ui::ControlId id, std::string_view text);
  // Picks an item of a list box or drop-down list.
  void Choose(ui::ControlId id, std::string_view item);
  // A row of a list view is named by its first column.
  void ClickRow(ui::ControlId id, std::string_view row);
  void ClickRowBox(ui::ControlId id, std::string_view row);
  void PressSpaceOnRow(ui::ControlId id, std::string_view row);
  void ClickHeader(ui::ControlId id, int column);
  void Focus(ui::ControlId id);
  // These three go to the control with the focus. Keys are written "Tab", "Return", "Esc", "F1",
  // "Alt+D", "Shift+Left", "Ctrl+Z".
  void Press(std::string_view keys);
  void Type(std::string_view text);
  void Paste(std::string_view text);
  // Rests the pointer on a control: the plain text of its tip, or nothing when none appears.
  std::string Hover(ui::ControlId id);
  // Drags the window's corner by so many pixels.
  void Grow(int width, int height);
  // With the button in its frame.
  void CloseWindow();

  bool IsOpen() const;  // whether the dialog of the innermost `Run` is still on the screen
  std::string Title() const;
  bool IsEnabled(ui::ControlId id) const;
  bool IsVisible(ui::ControlId id) const;
  bool IsChecked(ui::ControlId id) const;
  ui::ControlId Focused() const;
  // A caption, the content of an edit box, or the selected item of a list.
  std::string Text(ui::ControlId id) const;
  std::string SelectedText(ui::ControlId edit) const;
  // Of any list.
  Texts Items(ui::ControlId id, int column = 0) const;
  Texts CheckedItems(ui::ControlId id) const;
  // The plain text of the help window; empty when there is none.
  std::string HelpText() const;
  // Each visible control that is clipped, overlaps another or leaves the window at its size now.
  Texts LayoutFaults() const;

  // For what the above cannot tell; needs <QWidget>.
  QWidget& Window() const;
  QWidget& Widget(ui::ControlId id) const;
  // The balloon that is on the screen, or null.
  QWidget* Balloon() const;

 private:
  void AnswerMessageBox();
  // As `Window`, or null.
  QWidget* FindWindow() const;

  std::unique_ptr<QTimer> message_watch_;
  std::vector<std::unique_ptr<QTimer>> waiting_steps_;
  std::vector<QWidget*> running_;
  std::deque<bool> answers_;
  Texts messages_;
  Steps in_message_box_;
};

}  // namespace plover::test
