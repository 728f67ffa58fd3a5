// What the templates of the series dialogs share. They have three columns: fields, audit units and
// options.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "analysis/setup/output_panel.h"
#include "analysis/setup/unit_panel.h"

namespace plover {

namespace control {
enum : ui::ControlId {
  kHelp = 201,
  kField = 202,
  kFieldLabel = 203,
  kForecastNumberLabel = 204,
  kForecastNumber = 205,
  kForecastGroup = 208,
  kFileNameLabel = 209,
  kFileName = 210,
  kResultNameLabel = 211,
  kResultName = 212,
  kOutputGroup = 213,
  kCreateFile = 214,
  kCreateResult = 215,
  kTimeScaleGroup = 216,
  kIndexScale = 217,
  kCalendarScale = 218,
  kClockScale = 219,
  kCalendarUnit = 222,
  kClockUnit = 223,
  kStartLabel = 224,
  kStart = 225,
  kIncrementLabel = 226,
  kIncrement = 227,
  kChooseFields = 228,
  kGenerateForecast = 236,
};
}  // namespace control

inline constexpr int kSeriesDialogWidth = 590;

struct SeriesLayout {
  int height;
  std::span<const ui::ControlTemplate> fields;   // the first column: x from 7 to 137
  std::span<const ui::ControlTemplate> options;  // above the time scale: x 362 to 528, y up to 86
  UnitControls units;
  OutputControls outputs;
  std::string_view unit_field_label;
  std::string_view main_file_label;
  std::string_view forecast_file_label;
};

// All controls, in tab order.
std::vector<ui::ControlTemplate> MakeSeriesControls(const SeriesLayout& layout);

}  // namespace plover
