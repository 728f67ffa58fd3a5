/*
 * Turns one line of a dialog template into a live Qt widget that also answers the program's own
 * control interfaces. MakeControl lets MakeWidget pick the class by kind, then adds what the kinds
 * share: the id as object name, the disabled state and the text. Each widget is created with its
 * parent, which deletes it, so the plain pointers handed around here carry no ownership.
 */
#include "platform/ui/qt/control.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <type_traits>
#include <utility>

namespace plover::ui {
namespace {

class QtLabel final : public QtControl<QLabel, Control> {
 public:
  explicit QtLabel(QWidget* parent) : QtControl(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
  }
};

class QtGroupBox final : public QtControl<QGroupBox, Control> {
 public:
  using QtControl::QtControl;

  std::string Text() const override { return title().toStdString(); }
  void SetText(std::string_view text) override { setTitle(ToQt(text)); }

 private:
  // Templates leave room for a title that stands in the frame; the style would put it above.
  void paintEvent(QPaintEvent*) override {
    // Half a line is both the indent and the spare width. With a line of 16 pixels and a title 40
    // wide, the caption starts at 8 and is 48 wide, and the frame's top edge runs at 8, through
    // the middle of the title.
    const int line = fontMetrics().height();
    const QRect caption(line / 2, 0, fontMetrics().horizontalAdvance(title()) + line / 2, line);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, line / 2, -1, -1));
    // Wipes the piece of frame behind the title, so it has to come after the frame and before the
    // text.
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
  }
};

template <class Widget>
class QtButton final : public QtControl<Widget, Button> {
 public:
  explicit QtButton(QWidget* parent) : QtControl<Widget, Button>(parent) {
    // The arrow keys choose a radio button without clicking it.
    constexpr bool kRadio = std::is_same_v<Widget, QRadioButton>;
    // A radio button also toggles when it loses the choice to another; the test of checked drops
    // that report. The other buttons report each click, whatever their state.
    QObject::connect(this, kRadio ? &Widget::toggled : &Widget::clicked, [this](bool checked) {
      if (on_click_ && (checked || !kRadio)) on_click_();
    });
  }

  bool IsChecked() const override { return this->isChecked(); }
  void SetChecked(bool checked) override {
    // setChecked emits toggled, which for a radio button would run the click handler as if the
    // user had chosen it.
    const QSignalBlocker quiet(this);
    this->setChecked(checked);
  }
  void OnClick(Handler handler) override { on_click_ = std::move(handler); }

 private:
  Handler on_click_;
};

class QtProgressBar final : public QtControl<QProgressBar, ProgressBar> {
 public:
  explicit QtProgressBar(QWidget* parent) : QtControl(parent) { setValue(0); }

  void SetPercent(int percent) override { setValue(std::clamp(percent, 0, 100)); }
};

QWidget* MakeWidget(const ControlTemplate& control, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::kLabel:
      return new QtLabel(parent);
    case ControlKind::kGroupBox:
      return new QtGroupBox(parent);
    case ControlKind::kButton:
      return new QtButton<QPushButton>(parent);
    case ControlKind::kCheckBox:
      return new QtButton<QCheckBox>(parent);
    case ControlKind::kRadioButton:
      return new QtButton<QRadioButton>(parent);
    case ControlKind::kEdit:
      return MakeEdit(parent);
    case ControlKind::kListBox:
      return MakeListBox(control.styles & kSorted, parent);
    case ControlKind::kDropDownList:
      return MakeDropDownList(control.styles & kSorted, parent);
    case ControlKind::kListView:
      return MakeListView(!(control.styles & kNoHeader), parent);
    case ControlKind::kProgressBar:
      break;
  }
  return new QtProgressBar(parent);
}

}  // namespace

QWidget* MakeControl(const ControlTemplate& control, QWidget* parent) {
  QWidget* widget = MakeWidget(control, parent);
  // QtWindow reads the number back from this name to tell which control is under the pointer.
  widget->setObjectName(QString::number(control.id));
  widget->setDisabled(control.styles & kDisabled);
  // QWidget and Control are unrelated bases of the same object, so only a dynamic cast leads from
  // one to the other.
  dynamic_cast<Control&>(*widget).SetText(control.text);
  return widget;
}

}  // namespace plover::ui
