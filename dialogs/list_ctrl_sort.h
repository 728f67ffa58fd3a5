// Sorts the rows of a list view by one column: `clListCtrlSort(list, 0).Sort(true, kind)`.
#pragma once

#include <cstddef>

#include "platform/ui/controls.h"

namespace plover {

// How the texts of the column are read.
enum class SortKind {
  kNone = 0,           // all are equal
  kWholeNumbers = 1,   // of any length; a text that starts with no number is 0
  kText = 2,           // without regard to case
  kDatesAndTimes = 3,  // a text that is neither is less than all that are
  kDecimals = 4,       // a text that starts with no number is 0
};

class clListCtrlSort {
 public:
  clListCtrlSort(ui::ListView& list, size_t column) : list_(list), column_(column) {}

  // Equal rows keep their order.
  void Sort(bool ascending, SortKind kind);

 private:
  ui::ListView& list_;
  size_t column_;
};

}  // namespace plover
