// The strings of the dialog toolkit. Every plug-in lists them in its resources.
#pragma once

#include "platform/resources.h"

namespace plover {

namespace text {
enum : StringId { kHouseFont = 9927 };
}  // namespace text

StringTable DialogStrings();

}  // namespace plover
