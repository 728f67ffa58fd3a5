// The base of every setup dialog: resizable, with help balloons and context help.
#pragma once

#include <cstdint>

#include "dialogs/balloon_help.h"
#include "platform/ui/dialog.h"

namespace plover {

class clResizeTooltipDialog : public ui::Dialog {
 public:
  using Dialog::Dialog;

  void AddTooltip(ui::ControlId control, StringId text, TipIcon icon = TipIcon::kNone);

 protected:
  // A derived dialog calls this first, and adds its tips afterwards.
  void OnInitDialog() override;
  void PreTranslateMessage(const ui::Message& message) override;

  // Opens the context's page of the host's help file, else its default page. Does nothing without
  // the host.
  static void ShowHelp(uint32_t context);

 private:
  clBalloonHelp balloon_;
};

}  // namespace plover
