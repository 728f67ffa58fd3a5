// The help balloon of a setup dialog, in the house look.
#pragma once

#include "dialogs/balloon_icons.h"
#include "dialogs/tool_tip.h"

namespace plover {

class clBalloonHelp : public CPPToolTip {
 public:
  HRESULT Create(const ui::Dialog& parent);
  void AddTool(ui::ControlId control, StringId text, TipIcon icon);
};

}  // namespace plover
