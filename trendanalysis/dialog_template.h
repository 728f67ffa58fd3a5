// The controls of the trend dialog, beyond those of every series dialog.
#pragma once

#include "analysis/setup/series_template.h"

namespace plover {

namespace control {
// `kForecastStartLabel` also exists in `text` with another value: 206 here, 207 there, and 207
// here is the edit field `kForecastStart`. Code that uses both namespaces has to qualify the name.
enum : ui::ControlId {
  kForecastStartLabel = 206,
  kForecastStart = 207,
  kReference = 253,
  kClearReference = 268,
  kReferenceGroup = 269,
};

// Tells the shared series code which control plays which part in choosing units, so these ids must
// differ from the others in the dialog.
inline constexpr UnitControls kUnits{.group = 254,
                                     .per_unit = 255,
                                     .field_label = 256,
                                     .field = 257,
                                     .list = 260,
                                     .count_text = 265,
                                     .all_units = 258,
                                     .scan_text = 266,
                                     .progress = 264,
                                     .cancel_scan = 263};
// The result and main file controls keep their shared ids; just the last two are set here.
inline constexpr OutputControls kOutputs{.create_result = kCreateResult,
                                         .result_name = kResultName,
                                         .create_db = kCreateFile,
                                         .file_name = kFileName,
                                         .create_forecast_db = 270,
                                         .create_mape_db = 273};
}  // namespace control

ui::DialogTemplate TrendDialogTemplate();

}  // namespace plover
