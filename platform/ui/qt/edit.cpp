/*
 * A line edit that lets a filter take over typing. Printable characters and a few editing keys go
 * to the filter instead of Qt; other edits, such as a paste, run in Qt first and are then reported
 * with the text and selection from before. That snapshot is taken in event(), which runs ahead of
 * keyPressEvent and of the textEdited signal. Without a filter it behaves as a plain QLineEdit.
 */
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

#include "platform/ui/qt/control.h"

namespace plover::ui {
namespace {

std::optional<EditKey> EditKeyOf(const QKeyEvent& event) {
  // Comes before the test of modifiers, which would turn away Ctrl+Z.
  if (event.matches(QKeySequence::Undo)) return EditKey::kUndo;
  // Ctrl+Backspace, for one, stays with Qt, while Delete on the keypad counts as Delete.
  if (event.modifiers() & ~Qt::KeypadModifier) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Backspace:
      return EditKey::kBackspace;
    case Qt::Key_Delete:
      return EditKey::kDelete;
    case Qt::Key_Insert:
      return EditKey::kInsert;
    default:
      return std::nullopt;
  }
}

bool TypesText(const QKeyEvent& event) {
  return !event.text().isEmpty() && event.text().front().isPrint() &&
         !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

class QtEdit final : public QtControl<QLineEdit, Edit> {
 public:
  explicit QtEdit(QWidget* parent) : QtControl(parent) {
    connect(this, &QLineEdit::textEdited, [this] {
      if (filter_) filter_->OnEdited(text_before_, selection_before_);
    });
  }
  ~QtEdit() override {
    // The filter is not owned and is still called here, so one that goes away earlier must first
    // be taken off with SetFilter(nullptr).
    if (filter_) filter_->OnDestroy();
  }

  Selection GetSelection() const override {
    const int caret = cursorPosition();
    // The anchor is the end of the selection where the caret is not. With 2 to 5 selected and the
    // caret at 2, it is 2 + 5 - 2 = 5.
    const int anchor = hasSelectedText() ? selectionStart() + selectionEnd() - caret : caret;
    return {static_cast<size_t>(anchor), static_cast<size_t>(caret)};
  }

  void SetSelection(Selection selection) override {
    const int anchor = static_cast<int>(selection.anchor);
    const int caret = static_cast<int>(selection.caret);
    setCursorPosition(caret);
    // A negative length leaves the caret in front: anchor 5 and caret 2 give setSelection(5, -3).
    if (anchor != caret) setSelection(anchor, caret - anchor);
  }

  void FocusAndSelectAll() override {
    setFocus();
    selectAll();
  }

  void SetFilter(EditFilter* filter) override { filter_ = filter; }

 private:
  bool event(QEvent* event) override {
    if (!filter_) return QLineEdit::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint) filter_->OnPaint();
    if (event->isInputEvent() || type == QEvent::Drop || type == QEvent::InputMethod) {
      text_before_ = Text();
      selection_before_ = GetSelection();
    }
    const bool handled = QLineEdit::event(event);
    if (type == QEvent::FocusIn || type == QEvent::MouseButtonRelease) filter_->OnCaretMoved();
    return handled;
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (!filter_) return QLineEdit::keyPressEvent(event);
    if (const std::optional<EditKey> key = EditKeyOf(*event)) return filter_->OnKey(*key);
    if (TypesText(*event)) {
      // UCS-4 joins surrogate pairs, so a character outside the basic plane reaches the filter
      // whole.
      for (const char32_t character : event->text().toUcs4()) filter_->OnChar(character);
      return;
    }
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) filter_->OnCaretMoved();
  }

  EditFilter* filter_ = nullptr;
  // As they were before the event that is being handled.
  std::string text_before_;
  Selection selection_before_;
};

}  // namespace

QWidget* MakeEdit(QWidget* parent) { return new QtEdit(parent); }

}  // namespace plover::ui
