// The controls of the correlation dialog.
#pragma once

#include "analysis/setup/output_panel.h"
#include "analysis/setup/unit_panel.h"

namespace plover {

namespace control {
// Unscoped, so the names convert to `ControlId` without a cast. The numbers must differ from each
// other and from those in the two groups below, as all belong to one dialog.
enum : ui::ControlId {
  kFields = 201,
  kHelp = 203,
  kResultNameLabel = 236,
  kAllFields = 245,
  kFieldGroup = 246,
  kFileNameLabel = 250,
  kOutputGroup = 251,
};

// The unit panel finds its controls through this table alone, so the ids need no order.
inline constexpr UnitControls kUnits{.group = 220,
                                     .per_unit = 214,
                                     .field_label = 228,
                                     .field = 227,
                                     .list = 239,
                                     .count_text = 241,
                                     .all_units = 240,
                                     .scan_text = 244,
                                     .progress = 242,
                                     .cancel_scan = 243};
// The same for the output panel; its labels are separate ids above.
inline constexpr OutputControls kOutputs{
    .create_result = 247, .result_name = 209, .create_db = 248, .file_name = 249};
}  // namespace control

ui::DialogTemplate CorrelationDialogTemplate();

}  // namespace plover
