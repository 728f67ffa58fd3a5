#pragma once

#include <cstdint>

#include "analysis/ctrl_interfaces.h"
#include "analysis/setup/count_edit.h"
#include "analysis/setup/panel.h"

namespace plover {

struct TimeScaleTexts {
  StringId calendar_unit_tip;
  StringId clock_unit_tip;
  StringId no_calendar_unit;
  StringId no_clock_unit;
  // These two take the ends of the range.
  StringId wrong_start;
  StringId wrong_increment;
  // Why no year will do as the start.
  StringId year_step_too_large;
  StringId too_many_years_in_unit;
  StringId too_many_years_in_file;
};

// How the periods of a series are labelled.
class clTimeScalePanel : private clPanel {
 public:
  clTimeScalePanel(clResizeTooltipDialog& dialog, const TimeScaleTexts& texts)
      : clPanel(dialog), texts_(texts) {}

  void Init();
  void EnableControls(bool enable);

  HRESULT Load(ISeriesCtrl& task);
  HRESULT Store(ISeriesCtrl& task) const;

  // The unit, the start and the increment must suit a series of `record_bound` periods.
  bool Check(int32_t record_bound, bool per_unit) const;

 private:
  // Without a chosen unit it holds the first.
  TimeAxis Axis() const;
  bool CheckUnit() const;
  bool CheckTimeScaleStart(int32_t record_bound, bool per_unit) const;

  const TimeScaleTexts texts_;
  clCountEdit start_;
  clCountEdit increment_;
};

}  // namespace plover
