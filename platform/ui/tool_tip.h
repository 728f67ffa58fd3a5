// The tooltip kit: a balloon that appears when the pointer rests on a control.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/ui/dialog.h"

namespace plover::ui {

class ToolTip {
 public:
  virtual ~ToolTip() = default;

  // For the controls of `parent`, whose window must exist.
  HRESULT Create(const Dialog& parent);
  void SetLook(BalloonLook look) { look_ = std::move(look); }
  // How long a tip stays.
  void SetAutoPopTime(std::chrono::milliseconds time) { auto_pop_time_ = time; }
  // The text is HTML. The icon may be null; if not, it must outlive this object.
  void AddTool(ControlId control, std::string markup, const Image* icon);
  // Follows the pointer. The parent hands in every message.
  void RelayEvent(const Message& message);

 protected:
  // The pointer has rested on a control with a tip: shows the tip.
  virtual void OnTimer();

 private:
  struct Tool {
    std::string markup;
    const Image* icon;
  };

  void Hide();

  std::map<ControlId, Tool> tools_;
  BalloonLook look_;
  std::chrono::milliseconds auto_pop_time_{5000};
  std::unique_ptr<Balloon> balloon_;
  std::unique_ptr<Timer> show_timer_;
  std::unique_ptr<Timer> hide_timer_;
  ControlId hovered_ = kNoControl;
  Point pointer_;
  bool shown_ = false;
};

}  // namespace plover::ui
