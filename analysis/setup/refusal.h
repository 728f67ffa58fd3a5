// How a check of a setup dialog fails: it tells the user why and gives false, so that checks chain
// with `&&` and the first complaint is the only one.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "analysis/setting_ranges.h"
#include "platform/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompts.h"

namespace plover {

inline bool Refuse(StringId message, std::initializer_list<std::string_view> values = {}) {
  ui::ShowMessage(FormatString(message, values));
  return false;
}

// `message` takes the ends of the range.
inline bool RefuseOutside(const Range& range, StringId message) {
  return Refuse(message, {std::to_string(range.first), std::to_string(range.last)});
}

// Passes on the outcome of a check. After a failure the box is ready to be typed over.
inline bool FocusUnless(bool passed, ui::Edit& edit) {
  if (!passed) edit.FocusAndSelectAll();
  return passed;
}

}  // namespace plover
