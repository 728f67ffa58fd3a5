// A modeless window that shows how far a long piece of work has come. To learn beforehand whether
// windows can be shown at all, call `StartWindows`.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/dialog.h"

namespace plover::ui {

class ProgressWindow : private Dialog {
 public:
  explicit ProgressWindow(std::string_view cancel_label);

  // Shows the window, until it is destroyed. Fails as `StartWindows` does.
  HRESULT Open(std::string_view title);
  // Moves the open window's bar (0 to 100) and lets it answer the user. Cheap when called often.
  void SetPercent(int percent);
  // Whether the user has pressed the button or Escape, or has tried to close the window.
  bool IsCancelled() const { return cancelled_; }

 private:
  void OnInitDialog() override;
  void OnCancel() override;

  std::string cancel_label_;
  std::string title_;
  bool cancelled_ = false;
};

}  // namespace plover::ui
