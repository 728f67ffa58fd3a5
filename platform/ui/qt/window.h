// The window of a dialog.
#pragma once

#include <memory>

#include "platform/ui/window_system.h"

class QWidget;

namespace plover::ui {

std::unique_ptr<Window> MakeQtWindow(const DialogTemplate& layout, WindowHandle parent,
                                     WindowEvents& events);

// Keeps `window` in front of the owner, when there is one. Either may be destroyed first.
void SetOwner(QWidget& window, WindowHandle owner);

}  // namespace plover::ui
