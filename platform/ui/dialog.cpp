#include "platform/ui/dialog.h"

namespace plover::ui {

Dialog::Dialog(const DialogTemplate& layout, WindowHandle parent)
    : layout_(layout), parent_(parent) {}

Dialog::~Dialog() = default;

HRESULT Dialog::DoModal() {
  RETURN_IF_FAILED(BuildWindow());
  if (result_ == kNoControl) window_->RunModal();
  window_.reset();
  return result_ == kOk ? S_OK : S_FALSE;
}

HRESULT Dialog::Create() {
  RETURN_IF_FAILED(BuildWindow());
  if (result_ == kNoControl) window_->ShowModeless();
  return S_OK;
}

HRESULT Dialog::BuildWindow() {
  RETURN_IF_FAILED(GetWindowSystem(&system_));
  window_ = system_->MakeWindow(layout_, parent_, *this);
  result_ = kNoControl;
  for (const ControlTemplate& control : layout_.controls) {
    if (control.id == kOk) Item<Button>(kOk).OnClick([this] { OnOK(); });
    if (control.id == kCancel) Item<Button>(kCancel).OnClick([this] { OnCancel(); });
  }
  OnInitDialog();
  return S_OK;
}

void Dialog::EnableItems(std::initializer_list<ControlId> ids, bool enabled) {
  for (const ControlId id : ids) Item(id).Enable(enabled);
}

void Dialog::ShowItems(std::initializer_list<ControlId> ids, bool shown) {
  for (const ControlId id : ids) Item(id).Show(shown);
}

void Dialog::SetResize(std::initializer_list<ControlId> ids, Anchor top_left, Anchor bottom_right) {
  for (const ControlId id : ids) window_->SetAnchors(id, top_left, bottom_right);
}

void Dialog::SetTitle(std::string_view title) { window_->SetTitle(title); }

WindowHandle Dialog::Handle() const { return window_->Handle(); }

bool Dialog::PumpMessages() {
  system_->PumpMessage();
  return result_ == kNoControl;
}

void Dialog::EndDialog(ControlId result) {
  result_ = result;
  window_->Hide();
}

}  // namespace plover::ui
