// The ranges that the tasks and their dialogs hold the settings to.
#pragma once

#include <cstdint>
#include <optional>

#include "statistics/period_labels.h"

namespace plover {

inline constexpr int32_t kRecordLimit = 65'536;
inline constexpr int32_t kFirstYear = 1900;
inline constexpr int32_t kLastYear = 3999;

// Both ends belong to it.
struct Range {
  int64_t first;
  int64_t last;

  bool Contains(int64_t value) const { return value >= first && value <= last; }
};

// Where the labels of a series of `record_bound` periods may start. Nothing for a scale or a unit
// that is unknown.
inline std::optional<Range> TimeScaleStartRange(const TimeAxis& axis, int32_t record_bound) {
  if (axis.scale == enTIMESCALE::Index) return Range{1, record_bound};
  if (axis.Counts(enCALENDAR::CAL_Day)) return Range{1, 31};
  if (axis.Counts(enCALENDAR::Year)) {
    return Range{kFirstYear, kLastYear - int64_t{record_bound} * axis.increment};
  }
  if (axis.Cycle() != 0) return Range{1, axis.Cycle()};
  return std::nullopt;
}

}  // namespace plover
