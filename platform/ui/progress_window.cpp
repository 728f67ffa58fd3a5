#include "platform/ui/progress_window.h"

namespace plover::ui {
namespace {

enum : ControlId { kCaption = 10, kBar };

constexpr ControlTemplate kControls[] = {
    {kCaption, ControlKind::kLabel, "", {7, 7, 226, 16}},
    {kBar, ControlKind::kProgressBar, "", {7, 25, 226, 12}},
    {kCancel, ControlKind::kButton, "", {183, 44, 50, 14}},
};

}  // namespace

ProgressWindow::ProgressWindow(std::string_view cancel_label)
    : Dialog({"", 240, 65, kControls}), cancel_label_(cancel_label) {}

HRESULT ProgressWindow::Open(std::string_view title) {
  title_ = title;
  return Create();
}

void ProgressWindow::SetPercent(int percent) {
  Item<ProgressBar>(kBar).SetPercent(percent);
  PumpMessages();
}

void ProgressWindow::OnInitDialog() {
  SetTitle(title_);
  Item(kCaption).SetText(title_);
  Item(kCancel).SetText(cancel_label_);
  SetResize({kCaption, kBar}, kTopLeft, kTopRight);
  SetResize({kCancel}, kBottomRight, kBottomRight);
}

// The window stays until the work has really stopped.
void ProgressWindow::OnCancel() {
  cancelled_ = true;
  Item(kCancel).Enable(false);
}

}  // namespace plover::ui
