// What all controls have in common. A control is a widget, and belongs to its parent widget.
#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "platform/ui/controls.h"
#include "platform/ui/dialog_template.h"

namespace plover::ui {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <class Widget, class Interface>
class QtControl : public Widget, public Interface {
 public:
  explicit QtControl(QWidget* parent) : Widget(parent) {}

  void Enable(bool enabled) override { this->setEnabled(enabled); }
  bool IsEnabled() const override { return this->isEnabled(); }
  void Show(bool shown) override { this->setVisible(shown); }
  void SetFocus() override { this->setFocus(); }

  std::string Text() const override {
    if constexpr (kHasText) return this->text().toStdString();
    return {};
  }
  void SetText([[maybe_unused]] std::string_view text) override {
    if constexpr (kHasText) this->setText(ToQt(text));
  }

 private:
  static constexpr bool kHasText = requires(Widget widget) { widget.setText(QString()); };
};

// The widget for one line of a template. It is a `Control` as well.
QWidget* MakeControl(const ControlTemplate& control, QWidget* parent);

// The parts of `MakeControl` that have files of their own.
QWidget* MakeEdit(QWidget* parent);
QWidget* MakeListBox(bool sorted, QWidget* parent);
QWidget* MakeDropDownList(bool sorted, QWidget* parent);
QWidget* MakeListView(bool with_header, QWidget* parent);

}  // namespace plover::ui
