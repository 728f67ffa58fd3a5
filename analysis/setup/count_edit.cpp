/*
 * Narrows a numeric edit box to a count from 0 up; Attach must come before CheckRange, which needs
 * the box for the focus.
 */
#include "analysis/setup/count_edit.h"

#include <algorithm>
#include <limits>

#include "analysis/setup/refusal.h"

namespace plover {

clCountEdit::clCountEdit() {
  number_.SetAllowEmpty(true);
  number_.SetAllowNegative(false);
  number_.SetDecimalPlaces(0);
}

void clCountEdit::Attach(ui::Edit& edit) {
  edit_ = &edit;
  number_.Attach(edit);
}

int32_t clCountEdit::Value() const {
  // The cap precedes the cast, which is undefined for larger values: 3,000,000,000 gives
  // 2,147,483,647.
  constexpr double kLargest = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::min(number_.GetValue(), kLargest));
}

bool clCountEdit::CheckRange(const Range& range, StringId message) const {
  return FocusUnless(range.Contains(Value()) || RefuseOutside(range, message), *edit_);
}

}  // namespace plover
