/*
 * Builds a dialog from its template and passes Qt's events on to WindowEvents. The constructor
 * places the controls first, then looks them up to link labels, group radio buttons and find the
 * default button; after that it makes the native window, enters it under its handle and starts to
 * watch its input. Escape, F1 and the close button are only reported, and the window stays until
 * its dialog hides or destroys it. Handles are looked up in a map, so one whose window is gone is
 * simply not found.
 */
#include "platform/ui/qt/window.h"

#include <QButtonGroup>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <cmath>
#include <map>

#include "platform/ui/qt/control.h"

namespace plover::ui {
namespace {

constexpr int kDropDownHeight = 13;  // in dialog units

// Holds the windows that exist now, without owning them: the constructor enters them and the
// destructor takes them out.
std::map<WindowHandle, QWidget*> open_windows;
WindowHandle last_handle = kNoWindow;

// Turns dialog units into pixels. They follow the font, so that a text fits in any.
class DialogUnits {
 public:
  explicit DialogUnits(const QFontMetricsF& font) {
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The mean width of the 52 letters, rounded up, makes four units. If they take 338 pixels, the
    // mean is 6.5, rounded to 7, and a unit is 1.75 pixels wide.
    width_ = std::ceil(font.horizontalAdvance(letters) / static_cast<double>(letters.size())) / 4;
    height_ = (std::ceil(font.height()) + 1) / 8;
  }

  // Edges are rounded, not sizes, so that controls that touch never overlap.
  QRect ToPixels(const Place& place) const {
    const auto corner = [&](int x, int y) { return QPointF(x * width_, y * height_).toPoint(); };
    // With units 1.75 wide, a control from 0 to 5 and its neighbour from 5 to 10 share the edge
    // 8.75, rounded to 9. A QRect built from corners includes its last pixel, hence the
    // subtraction: the first covers 0 to 8 and the second starts at 9.
    return {corner(place.x, place.y),
            corner(place.x + place.width, place.y + place.height) - QPoint(1, 1)};
  }

 private:
  double width_;
  double height_;
};

class QtWindow final : public QDialog, public Window {
 public:
  // The events object is kept by reference, so it must outlive the window.
  QtWindow(const DialogTemplate& layout, WindowHandle parent, WindowEvents& events)
      : events_(events), handle_(++last_handle) {
    const DialogUnits units{QFontMetricsF(font())};
    // The template's size is the smallest one and also the base from which resizeEvent measures
    // growth.
    setMinimumSize(units.ToPixels({0, 0, layout.width, layout.height}).size());
    resize(minimumSize());
    SetTitle(layout.title);
    for (const ControlTemplate& control : layout.controls) AddControl(control, units);
    LinkMnemonics(layout.controls);
    GroupRadioButtons(layout.controls);
    if (auto* ok = qobject_cast<QPushButton*>(Find(kOk))) ok->setDefault(true);
    // Also creates the native window, without which windowHandle() below would be null.
    SetOwner(*this, parent);
    open_windows[handle_] = this;
    windowHandle()->installEventFilter(this);  // all input passes there before a widget sees it
  }

  ~QtWindow() override {
    // The QDialog destructor runs after this one, when events can no longer be relayed through
    // this class.
    windowHandle()->removeEventFilter(this);
    open_windows.erase(handle_);
  }

  WindowHandle Handle() const override { return handle_; }
  // An id that the template lacks makes at() throw.
  Control& Item(ControlId id) override { return dynamic_cast<Control&>(*items_.at(id).widget); }
  void SetTitle(std::string_view title) override { setWindowTitle(ToQt(title)); }

  void SetAnchors(ControlId id, Anchor top_left, Anchor bottom_right) override {
    // Anchors only take effect at the next resize.
    items_.at(id).top_left = top_left;
    items_.at(id).bottom_right = bottom_right;
  }

  void RunModal() override { exec(); }
  void ShowModeless() override { show(); }

  void Hide() override {
    // Makes a tip that is shown or pending go away together with the window.
    events_.PreTranslateMessage({Message::Kind::kMouseLeave});
    // Also ends exec(), and so lets RunModal return.
    hide();
  }

 private:
  struct PlacedControl {
    QWidget* widget;
    QRect place;  // at the window's smallest size
    Anchor top_left = kTopLeft;
    Anchor bottom_right = kTopLeft;
  };

  QWidget* Find(ControlId id) const { return items_.contains(id) ? items_.at(id).widget : nullptr; }

  void AddControl(const ControlTemplate& control, const DialogUnits& units) {
    Place place = control.place;
    // A drop-down list gets the height of its closed box, whatever the template says.
    if (control.kind == ControlKind::kDropDownList) place.height = kDropDownHeight;
    const PlacedControl item{MakeControl(control, this), units.ToPixels(place)};
    item.widget->setGeometry(item.place);
    // The controls in a group box are its siblings, not its children. It must lie beneath them or
    // it would cover them and take their clicks.
    if (control.kind == ControlKind::kGroupBox) item.widget->lower();
    // An id should occur once in a template, as emplace keeps only the first control under it.
    items_.emplace(control.id, item);
  }

  void LinkMnemonics(std::span<const ControlTemplate> controls) {
    QWidget* next_input = nullptr;
    // Going backwards, next_input is the nearest control after the label that takes the focus. For
    // label, edit, label, list, the second label gets the list and the first the edit. A label
    // with no such control after it gets no buddy.
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
      QWidget* widget = Find(control->id);
      if (auto* label = qobject_cast<QLabel*>(widget)) label->setBuddy(next_input);
      if (widget->focusPolicy() != Qt::NoFocus) next_input = widget;
    }
  }

  void GroupRadioButtons(std::span<const ControlTemplate> controls) {
    QButtonGroup* group = nullptr;
    for (const ControlTemplate& control : controls) {
      // A group box starts a new set of radio buttons. Without groups Qt would treat all of them
      // in the window as one set, since they share a parent.
      if (control.kind == ControlKind::kGroupBox) group = nullptr;
      if (control.kind != ControlKind::kRadioButton) continue;
      if (!group) group = new QButtonGroup(this);
      group->addButton(qobject_cast<QAbstractButton*>(Find(control.id)));
    }
  }

  void resizeEvent(QResizeEvent*) override {
    const QSize growth = size() - minimumSize();
    const auto shift = [&](Anchor anchor) {
      // An anchor is the share of the growth that a corner follows. If the window is 40 pixels
      // wider, a left corner with x 0 stays, a right one with x 1 moves by 40, and the control
      // gets 40 wider.
      return QPointF(growth.width() * anchor.x, growth.height() * anchor.y).toPoint();
    };
    for (const auto& [id, item] : items_) {
      // Starts from the stored place and not from the current one, so that rounding does not add
      // up over many resizes.
      item.widget->setGeometry({item.place.topLeft() + shift(item.top_left),
                                item.place.bottomRight() + shift(item.bottom_right)});
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_F1) return events_.OnHelp();
    if (event->key() != Qt::Key_Escape) return QDialog::keyPressEvent(event);
    // Escape does nothing while the Cancel button is disabled, but works in a window that has
    // none.
    if (!Find(kCancel) || Find(kCancel)->isEnabled()) events_.OnCancel();
  }

  // It is for the dialog to say whether it ends.
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    events_.OnCancel();
  }

  bool eventFilter(QObject*, QEvent* event) override {
    Relay(*event);
    // The event goes on to its widget; the filter only listens.
    return false;
  }

  void Relay(const QEvent& event) {
    if (event.type() == QEvent::MouseMove) {
      const auto& move = static_cast<const QMouseEvent&>(event);
      const QPoint pointer = move.globalPosition().toPoint();
      events_.PreTranslateMessage({Message::Kind::kMouseMove,
                                   ControlAt(move.position().toPoint()),
                                   {pointer.x(), pointer.y()}});
    } else if (event.type() == QEvent::Leave || event.type() == QEvent::WindowBlocked) {
      // A modal window that opens on top blocks this one, and no pointer moves arrive until it
      // closes, so this counts as leaving.
      events_.PreTranslateMessage({Message::Kind::kMouseLeave});
    } else if (event.type() == QEvent::KeyPress || event.type() == QEvent::MouseButtonPress) {
      events_.PreTranslateMessage({Message::Kind::kPress});
    }
  }

  ControlId ControlAt(QPoint point) const {
    // childAt may find an inner part, such as the viewport of a list. Only direct children of the
    // window carry an id, so the search climbs up to one.
    const QWidget* widget = childAt(point);
    while (widget && widget->parentWidget() != this) widget = widget->parentWidget();
    return widget ? widget->objectName().toInt() : kNoControl;
  }

  WindowEvents& events_;
  WindowHandle handle_;
  std::map<ControlId, PlacedControl> items_;
};

}  // namespace

std::unique_ptr<Window> MakeQtWindow(const DialogTemplate& layout, WindowHandle parent,
                                     WindowEvents& events) {
  return std::make_unique<QtWindow>(layout, parent, events);
}

void SetOwner(QWidget& window, WindowHandle owner) {
  window.winId();  // makes the native window
  // With kNoWindow or the handle of a closed window there is no owner to set.
  if (!open_windows.contains(owner)) return;
  window.windowHandle()->setTransientParent(open_windows.at(owner)->windowHandle());
}

}  // namespace plover::ui
