// The pictures that a help balloon can show beside its text.
#pragma once

#include "platform/resources.h"

namespace plover {

enum class TipIcon { kNone = 0, kInformation = 1, kQuestion = 2, kWarning = 3, kError = 4 };

// 32 by 32 pixels; null for any value that names no icon.
const Image* BalloonIcon(TipIcon icon);

}  // namespace plover
