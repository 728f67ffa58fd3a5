// The controls of the time series dialog, beyond those of every series dialog.
#pragma once

#include "analysis/setup/series_template.h"

namespace plover {

namespace control {
// These ids must differ from each other and from those in the structures below, as the dialog
// finds its controls by them.
enum : ui::ControlId { kSeasonLabel = 229, kSeason = 230, kModelGroup = 231 };

// Given both to the template, which places the controls, and to the dialog's ids, by which the
// code finds them again.
inline constexpr UnitControls kUnits{.group = 241,
                                     .per_unit = 232,
                                     .field_label = 234,
                                     .field = 233,
                                     .list = 221,
                                     .count_text = 244,
                                     .all_units = 235,
                                     .scan_text = 245,
                                     .progress = 243,
                                     .cancel_scan = 242};
// The first four ids are names defined for series dialogs; only the two extra files have numbers
// of their own here.
inline constexpr OutputControls kOutputs{.create_result = kCreateResult,
                                         .result_name = kResultName,
                                         .create_db = kCreateFile,
                                         .file_name = kFileName,
                                         .create_forecast_db = 246,
                                         .create_mape_db = 247};
}  // namespace control

ui::DialogTemplate TimeSeriesDialogTemplate();

}  // namespace plover
