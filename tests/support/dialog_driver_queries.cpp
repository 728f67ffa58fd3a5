// What the user sees in a dialog.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeView>
#include <stdexcept>

#include "tests/support/dialog_driver.h"

namespace plover::test {
namespace {

const QAbstractItemModel& ModelOf(const QWidget& list) {
  const auto* drop_down = qobject_cast<const QComboBox*>(&list);
  // A list must be a drop-down list or an item view; the cast throws std::bad_cast on other
  // controls.
  return drop_down ? *drop_down->model() : *dynamic_cast<const QAbstractItemView&>(list).model();
}

// Windows can stay in Qt's list while hidden, so the name alone would not do.
QWidget* VisibleWindow(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->objectName() == name) return window;
  }
  return nullptr;
}

bool HasClippedColumn(const QHeaderView& header) {
  for (int column = 0; column < header.count(); ++column) {
    // Measures the titles in the header, not the contents of the rows.
    if (header.sectionSizeHint(column) > header.sectionSize(column)) return true;
  }
  return false;
}

// Measures the text in the widget's own font against the room it has. The order of the cases
// counts: a push button is also a QAbstractButton and would get the wider margin of a check box if
// that came first.
bool IsClipped(const QWidget& widget) {
  const QFontMetrics font = widget.fontMetrics();
  const auto fits = [&](const QString& text, int margin, int flags = 0) {
    // The margin is what the frame, box or arrow takes from the width. A check box 100 wide has 78
    // left for its text, so a text of 80 is clipped.
    const QRect room = widget.rect().adjusted(0, 0, -margin, 0);
    // Qt::TextShowMnemonic keeps the "&" of an access key out of the width. With word wrap, a
    // label that is too long shows in the height instead.
    const QSize needed = font.boundingRect(room, Qt::TextShowMnemonic | flags, text).size();
    return needed.width() <= room.width() && needed.height() <= room.height();
  };
  if (auto* label = qobject_cast<const QLabel*>(&widget)) {
    return !fits(label->text(), 0, Qt::TextWordWrap);
  }
  if (auto* button = qobject_cast<const QPushButton*>(&widget)) return !fits(button->text(), 8);
  if (auto* box = qobject_cast<const QAbstractButton*>(&widget)) return !fits(box->text(), 22);
  if (auto* group = qobject_cast<const QGroupBox*>(&widget)) return !fits(group->title(), 20);
  if (auto* list = qobject_cast<const QTreeView*>(&widget)) {
    // A hidden header has no titles to clip.
    return !list->isHeaderHidden() && HasClippedColumn(*list->header());
  }
  if (auto* drop_down = qobject_cast<const QComboBox*>(&widget)) {
    return !fits(drop_down->currentText(), 28);
  }
  // Other controls, such as edit boxes, can scroll their content, so one line of text in height is
  // enough.
  return widget.height() < font.height();
}

// Below the title of a group box.
bool IsInGroup(const QWidget& inner, const QWidget& group) {
  // Both rectangles are in the coordinates of the common parent. For a group at y 10 with a font
  // 16 high, a control counts as inside from y 26 on; one that reaches into the title is an
  // overlap.
  return qobject_cast<const QGroupBox*>(&group) &&
         group.geometry()
             .adjusted(1, group.fontMetrics().height(), -1, -1)
             .contains(inner.geometry());
}

bool Overlap(const QWidget& a, const QWidget& b) {
  // Asked both ways, since either may be the group. Controls that merely touch share no pixel and
  // do not intersect.
  return a.geometry().intersects(b.geometry()) && !IsInGroup(a, b) && !IsInGroup(b, a);
}

}  // namespace

QWidget* DialogDriver::FindWindow() const {
  // The modal widget comes first, so while a message box is open, that box is the window. Next is
  // the dialog of the innermost `Run`, then a visible dialog that is not modal.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (!running_.empty()) return running_.back();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && qobject_cast<QDialog*>(window)) return window;
  }
  return nullptr;
}

QWidget& DialogDriver::Window() const {
  if (QWidget* window = FindWindow()) return *window;
  // Thrown in the steps of `Run` or WhenShown, this becomes a failed expectation there.
  throw std::logic_error("no dialog is open");
}

QWidget& DialogDriver::Widget(ui::ControlId id) const {
  // Controls bear their id in decimal digits as object name. Looking at direct children only keeps
  // out the inner parts of a control, such as the viewport of a list.
  auto* widget = Window().findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
  if (!widget) throw std::logic_error("the dialog has no control " + std::to_string(id));
  return *widget;
}

QWidget* DialogDriver::Balloon() const { return VisibleWindow("balloon"); }

// Asks the dialog itself rather than FindWindow, which could return a message box in front of it.
// Outside `Run` the answer is false.
bool DialogDriver::IsOpen() const { return !running_.empty() && running_.back()->isVisible(); }

std::string DialogDriver::Title() const { return Window().windowTitle().toStdString(); }

bool DialogDriver::IsEnabled(ui::ControlId id) const { return Widget(id).isEnabled(); }

bool DialogDriver::IsVisible(ui::ControlId id) const { return Widget(id).isVisible(); }

bool DialogDriver::IsChecked(ui::ControlId id) const {
  return dynamic_cast<const QAbstractButton&>(Widget(id)).isChecked();
}

ui::ControlId DialogDriver::Focused() const {
  const QWidget* widget = Window().focusWidget();
  // The reverse of the naming that Widget relies on: the name "12" gives 12.
  return widget ? widget->objectName().toInt() : ui::kNoControl;
}

std::string DialogDriver::Text(ui::ControlId id) const {
  const QWidget& widget = Widget(id);
  if (auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
    // With nothing selected, `value(0)` gives an invalid index, whose data turns into an empty
    // string.
    return view->selectionModel()->selectedRows().value(0).data().toString().toStdString();
  }
  // A missing property gives an invalid QVariant, and the next is tried: drop-down lists have the
  // first, group boxes the second, labels, buttons and edit boxes the third.
  for (const char* property : {"currentText", "title", "text"}) {
    const QVariant text = widget.property(property);
    if (text.isValid()) return text.toString().toStdString();
  }
  return {};
}

std::string DialogDriver::SelectedText(ui::ControlId edit) const {
  return dynamic_cast<const QLineEdit&>(Widget(edit)).selectedText().toStdString();
}

DialogDriver::Texts DialogDriver::Items(ui::ControlId id, int column) const {
  const QAbstractItemModel& model = ModelOf(Widget(id));
  Texts items;
  for (int row = 0; row < model.rowCount(); ++row) {
    // A column that the model lacks gives empty strings, one for each row.
    items.push_back(model.index(row, column).data().toString().toStdString());
  }
  return items;
}

DialogDriver::Texts DialogDriver::CheckedItems(ui::ControlId id) const {
  const QAbstractItemModel& model = ModelOf(Widget(id));
  Texts items;
  // The -1 asks for every hit instead of the first. Partly checked items do not match.
  for (const QModelIndex& item :
       model.match(model.index(0, 0), Qt::CheckStateRole, Qt::Checked, -1, Qt::MatchExactly)) {
    items.push_back(item.data().toString().toStdString());
  }
  return items;
}

std::string DialogDriver::HelpText() const {
  const QWidget* help = VisibleWindow("help");
  return help ? help->findChild<QTextBrowser*>()->toPlainText().toStdString() : "";
}

DialogDriver::Texts DialogDriver::LayoutFaults() const {
  // Direct children only, so their geometry is in the window's coordinates and can be compared
  // with its `rect` as it stands.
  QList<QWidget*> controls = Window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  controls.removeIf(
      [](const QWidget* widget) { return !widget->isVisible() || widget->isWindow(); });
  Texts faults;
  while (!controls.isEmpty()) {
    // Each control leaves the list before it is compared with the rest, so a pair is reported
    // once: for A, B, C these are A with B, A with C, and B with C.
    const QWidget& control = *controls.takeFirst();
    const std::string id = control.objectName().toStdString();
    if (IsClipped(control)) faults.push_back(id + " is clipped");
    if (!Window().rect().contains(control.geometry())) faults.push_back(id + " leaves the window");
    for (const QWidget* other : controls) {
      if (!Overlap(control, *other)) continue;
      faults.push_back(id + " overlaps " + other->objectName().toStdString());
    }
  }
  return faults;
}

}  // namespace plover::test
