// A window built from a template. A derived class fills it and connects its handlers:
//
//   void OnInitDialog() override {
//     Item<Button>(kCreateFile).OnClick([this] { OnCreateFile(); });
//     SetResize({kFileName}, kTopLeft, kTopRight);
//   }
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "platform/com/hresult.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/prompts.h"
#include "platform/ui/window_system.h"

namespace plover::ui {

class Dialog : private WindowEvents {
 public:
  // The table of controls must outlive the dialog.
  explicit Dialog(const DialogTemplate& layout, WindowHandle parent = kNoWindow);
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;
  virtual ~Dialog();

  // Shows the dialog until it ends: S_OK when that was with kOk, else S_FALSE. Fails as
  // `StartWindows` does.
  HRESULT DoModal();
  // Shows the dialog modeless, until it ends or is destroyed. Fails as `StartWindows` does.
  HRESULT Create();

  // What follows needs the window, which exists from `OnInitDialog` until `DoModal` returns.

  // The control must be in the template, and of that class.
  template <class Kind = Control>
  Kind& Item(ControlId id) const {
    return dynamic_cast<Kind&>(window_->Item(id));
  }
  void EnableItems(std::initializer_list<ControlId> ids, bool enabled);
  void ShowItems(std::initializer_list<ControlId> ids, bool shown);
  // Says how the two corners of these controls follow the window. Until then they stay.
  void SetResize(std::initializer_list<ControlId> ids, Anchor top_left, Anchor bottom_right);
  void SetTitle(std::string_view title);
  WindowHandle Handle() const;

  // Keeps the windows answering during long work; cheap enough to call for every record. False
  // once the dialog has ended, as when the user has closed it: the work should then stop.
  bool PumpMessages();
  // Hides the window. Its controls stay valid while the running handler finishes.
  void EndDialog(ControlId result);

 protected:
  // The controls exist, and the window is not shown yet.
  virtual void OnInitDialog() {}
  // The button kOk, or Enter.
  virtual void OnOK() { EndDialog(kOk); }
  // The button kCancel or Escape. Closing the window leads here even while that button is disabled.
  void OnCancel() override { EndDialog(kCancel); }
  // F1.
  void OnHelp() override {}
  // Sees what the user does in the window before the controls do.
  void PreTranslateMessage(const Message&) override {}

 private:
  HRESULT BuildWindow();

  DialogTemplate layout_;
  WindowHandle parent_;
  WindowSystem* system_ = nullptr;
  std::unique_ptr<Window> window_;
  ControlId result_ = kNoControl;  // until the dialog ends
};

}  // namespace plover::ui
