// Running dialogs, and what the user does in them.
#include "tests/support/dialog_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTreeView>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/ui/window_system.h"
#include "tests/support/status.h"

namespace plover::test {
namespace {

QString ToQt(std::string_view text) { return QString::fromStdString(std::string(text)); }

// Through the window, as from a real mouse: whatever lies on top at that point gets the click.
void ClickAt(QWidget& widget, QPoint point) {
  // The event goes to the native window, and Qt then finds the child under the point itself, so
  // the widget's own coordinates are mapped to the window's first.
  QWidget* window = widget.window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget.mapTo(window, point));
}

// No window manager hands the keyboard back when a window in front has closed.
QWindow* Activate(QWidget& window) {
  // The wait below runs the event loop, so the timers of the driver can fire inside this call.
  if (!window.isActiveWindow()) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  return window.windowHandle();
}

// Scrolls to the item, and gives its place in the viewport.
QRect Reveal(QAbstractItemView& view, std::string_view text) {
  const QAbstractItemModel& model = *view.model();
  // Qt::MatchFixedString alone ignores case. The search starts at the first row, stops after one
  // hit and does not go down to child rows.
  const QModelIndexList found = model.match(model.index(0, 0), Qt::DisplayRole, ToQt(text), 1,
                                            Qt::MatchFixedString | Qt::MatchCaseSensitive);
  if (found.isEmpty()) {
    ADD_FAILURE() << "the list has no item " << text;
    // The failure is recorded, not thrown, so callers go on with a null rectangle.
    return {};
  }
  // The scrolling must come first: visualRect tells where the item lies at the present scroll
  // position.
  view.scrollTo(found.front());
  return view.visualRect(found.front());
}

}  // namespace

DialogDriver::DialogDriver() {
  // Qt picks its platform when the application object is made, so this has to be set before the
  // windows are started.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (Failed(ui::StartWindows())) throw std::runtime_error(TakeErrorText());
  message_watch_ = std::make_unique<QTimer>();
  // A box blocks the code that opened it in an event loop of its own. The timer fires in that loop
  // too, which is how a box gets its answer while its caller waits.
  message_watch_->callOnTimeout([this] { AnswerMessageBox(); });
  message_watch_->start(1);
}

DialogDriver::~DialogDriver() {
  // Each of these timers stops itself once its control is seen, so one that still runs has never
  // taken its steps.
  for (const auto& waiting : waiting_steps_) {
    EXPECT_FALSE(waiting->isActive()) << "a control that steps waited for was never shown";
  }
}

// `open` blocks until its dialog closes, so the steps run from a timer inside the dialog's own
// event loop. When steps on dialog A call this again, `behind` is A, and the inner timer waits
// until another dialog B is in front; `running_` then holds A, B.
HRESULT DialogDriver::Run(const std::function<HRESULT()>& open, const Steps& steps) {
  const QWidget* const behind = QApplication::activeModalWidget();
  QTimer watch;
  watch.callOnTimeout([&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == behind || qobject_cast<QMessageBox*>(dialog)) return;
    // Stopping also marks the dialog as found, which the check after `open` relies on.
    watch.stop();
    // IsOpen and FindWindow read the back of this list, so the dialog has to be on it before the
    // steps start.
    running_.push_back(dialog);
    Activate(*dialog);
    EXPECT_NO_THROW(steps());  // an exception must not pass through the event loop
    // A dialog left open would keep `open` in its event loop, and this function would not return.
    if (IsOpen()) dialog->close();
    running_.pop_back();
  });
  watch.start(1);
  const HRESULT status = open();
  EXPECT_FALSE(watch.isActive()) << "no dialog was shown";
  return status;
}

void DialogDriver::WhenShown(ui::ControlId id, Steps steps) {
  QTest::qWait(25);  // so that a pump is due at the very start of the work
  // The timer is on the heap, so this pointer stays good when the vector grows and moves its
  // owners.
  QTimer* watch = waiting_steps_.emplace_back(std::make_unique<QTimer>()).get();
  watch->callOnTimeout([this, id, watch, steps = std::move(steps)] {
    const QWidget* window = FindWindow();
    // FindWindow and findChild give null where Window and Widget throw. A dialog or control that
    // is not there yet thus only means another try at the next pump.
    if (!window || !window->findChild<QWidget*>(QString::number(id)) || !IsVisible(id)) return;
    watch->stop();
    EXPECT_NO_THROW(steps());
  });
  // With an interval of zero, the timer is due each time events are pumped.
  watch->start(0);
}

void DialogDriver::AnswerMessageBox() {
  const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box) return;
  messages_.push_back(box->text().toStdString());
  // The hook is emptied before its steps run. They serve one box only, and may set new steps for
  // the next.
  if (in_message_box_) std::exchange(in_message_box_, nullptr)();
  // The steps may have closed the box themselves; then no answer is used up.
  if (!box->isVisible()) return;

  bool yes = false;
  // A box with a single button leaves the queue alone. With the answers true, false, a plain
  // notice takes none and the question after it takes true.
  if (box->buttons().size() > 1 && !answers_.empty()) {
    yes = answers_.front();
    answers_.pop_front();
  }
  for (QAbstractButton* button : box->buttons()) {
    // Clicks the first button that is "&Ja" for a yes, and the first that is not for a no. The
    // second case also closes a box with one button.
    if ((button->text() == "&Ja") == yes) return button->click();
  }
}

DialogDriver::Texts DialogDriver::TakeMessages() { return std::exchange(messages_, {}); }

void DialogDriver::Click(ui::ControlId id) {
  QWidget& widget = Widget(id);
  Activate(Window());
  ClickAt(widget, {8, widget.height() / 2});  // where a check box has its box
}

void DialogDriver::Check(ui::ControlId id, bool checked) {
  // Goes through a real click, so a disabled box keeps its state.
  if (IsChecked(id) != checked) Click(id);
}

void DialogDriver::Enter(ui::ControlId id, std::string_view text) {
  // A disabled control does not take the focus, and the keys would land in whichever control had
  // it before.
  if (!IsEnabled(id)) return;
  Focus(id);
  Press("Ctrl+A");
  // The first character typed replaces the selection. An empty text would send no key at all and
  // leave the old content, hence Backspace.
  text.empty() ? Press("Backspace") : Type(text);
}

void DialogDriver::Choose(ui::ControlId id, std::string_view item) {
  auto* drop_down = qobject_cast<QComboBox*>(&Widget(id));
  // Whatever is not a drop-down list is taken for a list view.
  if (!drop_down) return ClickRow(id, item);
  if (!IsEnabled(id)) return;
  Focus(id);
  Press("F4");  // drops the list down
  QAbstractItemView& view = *drop_down->view();
  // The open list is a window of its own, and ClickAt finds it through the viewport.
  ClickAt(*view.viewport(), Reveal(view, item).center());
  // Closes the list if the click has not done so.
  drop_down->hidePopup();
}

void DialogDriver::ClickRow(ui::ControlId id, std::string_view row) {
  // Another kind of control makes the cast throw std::bad_cast, which `Run` reports as a failure
  // of the steps.
  auto& view = dynamic_cast<QAbstractItemView&>(Widget(id));
  ClickAt(*view.viewport(), Reveal(view, row).center());
}

void DialogDriver::ClickRowBox(ui::ControlId id, std::string_view row) {
  auto& view = dynamic_cast<QTreeView&>(Widget(id));
  const QRect cell = Reveal(view, row);
  // Ten pixels in from the left edge of the first column, at half the height of the row.
  ClickAt(*view.viewport(), {cell.left() + 10, cell.center().y()});
}

void DialogDriver::PressSpaceOnRow(ui::ControlId id, std::string_view row) {
  if (!IsEnabled(id)) return;
  auto& view = dynamic_cast<QTreeView&>(Widget(id));
  Focus(id);
  // The key acts on the current row, which is set directly because a click could change the row by
  // itself.
  view.setCurrentIndex(view.indexAt(Reveal(view, row).center()));
  Press("Space");
}

void DialogDriver::ClickHeader(ui::ControlId id, int column) {
  const QHeaderView& header = *dynamic_cast<QTreeView&>(Widget(id)).header();
  // The position allows for sideways scrolling: a column that starts at 100 and is 60 wide is
  // clicked at 130.
  const int middle = header.sectionViewportPosition(column) + header.sectionSize(column) / 2;
  ClickAt(*header.viewport(), {middle, header.height() / 2});
}

void DialogDriver::Focus(ui::ControlId id) {
  Activate(Window());
  Widget(id).setFocus();
}

void DialogDriver::Press(std::string_view keys) {
  // Only the first key of a sequence is used. "Ctrl+A" becomes the key A with the Ctrl modifier.
  const QKeyCombination key = QKeySequence(ToQt(keys))[0];
  QTest::keyClick(Activate(Window()), key.key(), key.keyboardModifiers());
}

void DialogDriver::Type(std::string_view text) {
  for (const QChar character : ToQt(text)) {
    // For Latin letters, Qt's key codes equal the code of the capital, so "u" gives Qt::Key_U. The
    // character sent along keeps its own case.
    const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
    // The window is looked up anew for each character, as one of them may open or close a dialog.
    QTest::sendKeyEvent(QTest::Click, Activate(Window()), key, QString(character), {});
  }
}

void DialogDriver::Paste(std::string_view text) {
  QApplication::clipboard()->setText(ToQt(text));
  Press("Ctrl+V");
}

std::string DialogDriver::Hover(ui::ControlId id) {
  QWindow* window = Window().windowHandle();
  // Moves the pointer away first and waits, so that a balloon from an earlier call is not taken
  // for this one.
  QTest::mouseMove(window, {1, 1});
  EXPECT_TRUE(QTest::qWaitFor([this] { return !Balloon(); }));
  // `pos` is relative to the parent, which is the window itself, since Widget finds direct
  // children only.
  QTest::mouseMove(window, Widget(id).pos() + QPoint(3, 3));
  // Timers run out in order, so however busy the machine is, a tip comes before this one.
  QEventLoop rest;
  QTimer::singleShot(600, Qt::PreciseTimer, &rest, &QEventLoop::quit);
  rest.exec();
  if (!Balloon()) return {};
  return Balloon()->findChild<QTextDocument*>()->toPlainText().trimmed().toStdString();
}

void DialogDriver::Grow(int width, int height) {
  Window().resize(Window().size() + QSize(width, height));
  // Lets the dialog lay itself out before its controls are looked at.
  QApplication::processEvents();
}

// Sends a close event, which the dialog can refuse.
void DialogDriver::CloseWindow() { Window().close(); }

}  // namespace plover::test
