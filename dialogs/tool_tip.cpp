#include "dialogs/tool_tip.h"

#include "platform/com/class_table.h"

namespace plover {

HRESULT CPPToolTip::Create(const ui::Dialog& parent) {
  RETURN_IF_FAILED(ToolTip::Create(parent));
  return CoCreateInstance(CLSID_ConfigureOrdo, &host_);
}

void CPPToolTip::AddToolById(ui::ControlId control, StringId text, const Image* icon) {
  AddTool(control, "<span class=Description>" + LoadString(text) + "</span>", icon);
}

// The host is asked for every tip, so that a change of its setting holds at once.
void CPPToolTip::OnTimer() {
  if (!host_) return;
  BOOL off = false;
  host_->get_TooltipsOff(&off);  // a host that cannot tell has not switched them off
  if (!off) ToolTip::OnTimer();
}

}  // namespace plover
