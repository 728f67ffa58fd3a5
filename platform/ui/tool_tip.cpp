/*
 * Decides from the relayed messages when a tip comes and goes. Reaching a control with a tip
 * starts the show timer, which shows the balloon and starts the hide timer; leaving or pressing
 * stops both.
 */
#include "platform/ui/tool_tip.h"

namespace plover::ui {
namespace {

constexpr std::chrono::milliseconds kShowDelay{500};

}  // namespace

HRESULT ToolTip::Create(const Dialog& parent) {
  WindowSystem* system = nullptr;
  RETURN_IF_FAILED(GetWindowSystem(&system));
  balloon_ = system->MakeBalloon(parent.Handle());
  show_timer_ = system->MakeTimer([this] { OnTimer(); });
  hide_timer_ = system->MakeTimer([this] { Hide(); });
  return S_OK;
}

void ToolTip::AddTool(ControlId control, std::string markup, const Image* icon) {
  tools_[control] = {std::move(markup), icon};
}

void ToolTip::RelayEvent(const Message& message) {
  // Until Create has succeeded there are no timers either.
  if (!balloon_) return;
  const bool over_tool =
      message.kind == Message::Kind::kMouseMove && tools_.contains(message.control);
  // A shown tip stays while the pointer moves within its control. Before that, each move restarts
  // the delay, so the pointer must rest for 500 milliseconds.
  if (over_tool && shown_ && message.control == hovered_) return;
  Hide();
  if (!over_tool) return;
  hovered_ = message.control;
  pointer_ = message.pointer;
  show_timer_->Start(kShowDelay);
}

void ToolTip::OnTimer() {
  const Tool& tool = tools_.at(hovered_);
  balloon_->Show(tool.markup, tool.icon, look_, pointer_);
  shown_ = true;
  hide_timer_->Start(auto_pop_time_);
}

void ToolTip::Hide() {
  show_timer_->Stop();
  hide_timer_->Stop();
  if (std::exchange(shown_, false)) balloon_->FadeOut();
}

}  // namespace plover::ui
