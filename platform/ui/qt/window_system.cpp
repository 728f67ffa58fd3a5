/*
 * The Qt side of WindowSystem: it hands out windows, timers and balloons, shows help and message
 * boxes, and keeps the screen alive during long work. Message boxes and help attach themselves to
 * the window in front, since a modal window blocks input to windows that are not its children.
 * OpenWindowSystem starts the application before it creates the object and returns null if that
 * fails.
 */
#include "platform/ui/window_system.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "platform/date_time.h"
#include "platform/ui/help.h"
#include "platform/ui/qt/application.h"
#include "platform/ui/qt/balloon.h"
#include "platform/ui/qt/control.h"
#include "platform/ui/qt/window.h"

namespace plover::ui {
namespace {

constexpr uint32_t kMillisecondsBetweenPumps = 15;

QWidget* FrontWindow() {
  // Null when no window is modal and none of the program's windows is active.
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : QApplication::activeWindow();
}

class QtTimer final : public Timer {
 public:
  explicit QtTimer(Handler handler) {
    timer_.setSingleShot(true);
    timer_.callOnTimeout(std::move(handler));
  }

  // Starting a timer that is running begins its wait anew. The handler runs from the event loop,
  // not from within this call.
  void Start(std::chrono::milliseconds delay) override { timer_.start(delay); }
  void Stop() override { timer_.stop(); }

 private:
  QTimer timer_;
};

class MessageBox final : public QMessageBox {
 public:
  MessageBox(Icon icon, std::string_view text) : QMessageBox(FrontWindow()) {
    setWindowTitle(parentWidget() ? parentWidget()->windowTitle() : qApp->applicationName());
    setIcon(icon);
    setTextFormat(Qt::PlainText);  // it may quote names from the user's data
    // Qt breaks lines at the line feed, so the carriage returns of Windows line ends are left out.
    setText(ToQt(text).remove('\r'));
  }

  // The button that was pressed.
  const QAbstractButton* Run() {
    // A box may open between BeginWait and EndWait. Override cursors form a stack, so the arrow
    // lies on top of the wait cursor and uncovers it again afterwards.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    exec();
    QApplication::restoreOverrideCursor();
    // The button belongs to the box, so the result is only good while the box lives.
    return clickedButton();
  }

 private:
  // Here a mnemonic also works without Alt, and Qt would delay that click as well.
  void keyPressEvent(QKeyEvent* event) override {
    // Turns the key into the form of a button's shortcut: J, with or without Shift, becomes Alt+J,
    // which is what "&Ja" answers to.
    const QKeySequence with_alt(event->modifiers().setFlag(Qt::ShiftModifier, false) |
                                Qt::AltModifier | static_cast<Qt::Key>(event->key()));
    for (QAbstractButton* button : buttons()) {
      if (button->shortcut() == with_alt) return button->click();
    }
    QMessageBox::keyPressEvent(event);
  }
};

QDialog* MakeHelpWindow(QWidget* owner) {
  auto* window = new QDialog(owner);
  window->setObjectName("help");
  window->setWindowTitle("Hilfe");
  // Closing deletes the window, upon which help_ turns null by itself.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->resize(560, 480);
  (new QVBoxLayout(window))->addWidget(new QTextBrowser);
  return window;
}

class QtWindowSystem final : public WindowSystem {
 public:
  std::unique_ptr<Window> MakeWindow(const DialogTemplate& layout, WindowHandle parent,
                                     WindowEvents& events) override {
    return MakeQtWindow(layout, parent, events);
  }

  std::unique_ptr<Timer> MakeTimer(Handler handler) override {
    return std::make_unique<QtTimer>(std::move(handler));
  }

  std::unique_ptr<Balloon> MakeBalloon(WindowHandle owner) override { return MakeQtBalloon(owner); }

  void ShowHelpPage(std::string_view html) override {
    // A modal window shuts out all others but its own children.
    QWidget* owner = FrontWindow();
    // The deletion of a closed window waits for the event loop, so help_ may still point to a
    // hidden one. A window with another owner is not reused, because a modal window opened since
    // would block it.
    const bool usable = help_ && help_->isVisible() && help_->parentWidget() == owner;
    if (!usable) help_ = MakeHelpWindow(owner);
    help_->findChild<QTextBrowser*>()->setHtml(ToQt(html));
    help_->show();
    help_->activateWindow();
  }

  void ShowMessage(std::string_view text) override {
    MessageBox box(QMessageBox::Warning, text);
    box.addButton("OK", QMessageBox::AcceptRole);
    box.Run();
  }

  bool AskYesNo(std::string_view text, uint32_t help_context) override {
    MessageBox box(QMessageBox::Question, text);
    const QPushButton* yes = box.addButton("&Ja", QMessageBox::YesRole);
    QPushButton* no = box.addButton("&Nein", QMessageBox::NoRole);
    box.setDefaultButton(no);  // a hasty Enter must not overwrite a file
    // Escape and the close button count as No, so only a press of Ja gives true.
    box.setEscapeButton(no);
    new QShortcut(Qt::Key_F1, &box, [=] { ShowContextHelp(HelpFolder(), help_context); });
    return box.Run() == yes;
  }

  void PumpMessage() override {
    // Keeps a tight loop from spending its time on events. Unsigned subtraction also holds when
    // the counter wraps: from 0xFFFFFFFA to 4 is 10 milliseconds, which is too soon.
    if (GetTickCount() - last_pump_ < kMillisecondsBetweenPumps) return;
    // Handlers run inside this call, so a caller must expect its own state to have changed when it
    // returns.
    QApplication::processEvents();
    last_pump_ = GetTickCount();
  }

  // Each call needs its own EndWait, as the cursors are stacked.
  void BeginWait() override { QApplication::setOverrideCursor(Qt::WaitCursor); }
  void EndWait() override { QApplication::restoreOverrideCursor(); }

 private:
  QPointer<QDialog> help_;
  uint32_t last_pump_ = 0;
};

}  // namespace
}  // namespace plover::ui

plover::ui::WindowSystem* OpenWindowSystem() {
  return plover::ui::StartApplication() ? new plover::ui::QtWindowSystem : nullptr;
}
