// The window of a tip.
#pragma once

#include <memory>

#include "platform/ui/window_system.h"

namespace plover::ui {

std::unique_ptr<Balloon> MakeQtBalloon(WindowHandle owner);

}  // namespace plover::ui
