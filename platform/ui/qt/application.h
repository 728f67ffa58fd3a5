// Starting Qt.
#pragma once

namespace plover::ui {

// False when the display cannot be used. Call it once: the application is never destroyed, because
// at the end of the process parts of Qt that it needs are gone before our own static objects.
bool StartApplication();

}  // namespace plover::ui
