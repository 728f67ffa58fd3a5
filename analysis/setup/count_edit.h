#pragma once

#include <cstdint>

#include "analysis/setting_ranges.h"
#include "dialogs/numeric_edit.h"
#include "platform/resources.h"

namespace plover {

// An edit box for a whole number that is not negative. It may be empty.
class clCountEdit {
 public:
  clCountEdit();

  void Attach(ui::Edit& edit);

  void SetValue(int64_t value) { number_.SetValue(static_cast<double>(value)); }
  // 0 for an empty box. A number that is too large gives the largest that is not.
  int32_t Value() const;

  // A failed check leaves the box ready to be typed over. `message` takes the ends of the range.
  bool CheckRange(const Range& range, StringId message) const;

 private:
  clNumericEdit number_;
  ui::Edit* edit_ = nullptr;
};

}  // namespace plover
