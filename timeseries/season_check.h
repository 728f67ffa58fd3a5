#pragma once

#include <cstdint>
#include <optional>

#include "timeseries/strings.h"

namespace plover {

// A series must be made of whole seasons, and of at least two. The complaint when it is not.
inline std::optional<StringId> CheckSeasonalLength(int64_t season_length, int64_t series_length) {
  if (season_length == 0 || series_length % season_length != 0) return text::kSeasonDoesNotDivide;
  if (series_length / 2 < season_length) return text::kSeasonTooLong;
  return std::nullopt;
}

}  // namespace plover
