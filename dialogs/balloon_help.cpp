/*
 * Gives a tool tip the house look: the window is created first, then styled and timed, and
 * controls are added afterwards with a text and a picture chosen by TipIcon.
 */
#include "dialogs/balloon_help.h"

#include "dialogs/html_drawer.h"

namespace plover {

using namespace std::chrono_literals;

HRESULT clBalloonHelp::Create(const ui::Dialog& parent) {
  RETURN_IF_FAILED(CPPToolTip::Create(parent));
  SetLook({.style_sheet = CPPHtmlDrawer::GetDefaultStyleSheet(),
           .begin = 0xFFFFFF,
           .middle = 0xFFF7F0,
           .end = 0xD0C0C0,
           .border = 0xD0C0C0,
           .fade_in_step = 30ms,
           .fade_out_step = 30ms});
  SetAutoPopTime(12s);
  return S_OK;
}

void clBalloonHelp::AddTool(ui::ControlId control, StringId text, TipIcon icon) {
  AddToolById(control, text, BalloonIcon(icon));
}

}  // namespace plover
