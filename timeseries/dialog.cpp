/*
 * Adds the season length and the texts of this task to the shared series dialog. Settings are
 * loaded from the task into the controls, checked, and written back by StoreSettings, with the
 * common part of each step left to clSeriesDialog. The checks use the largest checked unit as
 * their bound, and the task is given the same bound at the end.
 */
#include "timeseries/dialog.h"

#include "analysis/setup/refusal.h"
#include "timeseries/dialog_template.h"
#include "timeseries/season_check.h"
#include "timeseries/strings.h"

namespace plover {
namespace {

using namespace control;

constexpr SetupIds kIds{
    .help_button = kHelp,
    .help_context = 0x80003,
    .unit_controls = kUnits,
    .unit_texts = {.unit_count = text::kUnitCount,
                   .unequal_counts = text::kUnequalUnits,
                   .field_required = text::kUnitFieldRequired,
                   .none_chosen = text::kNoUnitChosen},
    .output_controls = kOutputs,
    .names = {text::kTaskName, text::kForecastSuffix, text::kMapeSuffix},
};

// Several of these texts are also used by the control's Validate, so a user and a script get the
// same words for a wrong forecast number, start or increment.
constexpr SeriesDialogTexts kTexts{
    .field_tip = text::kFieldTip,
    .generate_forecast_tip = text::kGenerateForecastTip,
    .mape_file_tip = text::kMapeFileTip,
    .unit_column = text::kUnitColumn,
    .count_column = text::kCountColumn,
    .no_field_chosen = text::kNoFieldChosen,
    .unit_field_is_analysed = text::kUnitFieldIsAnalysed,
    .wrong_forecast_number = text::kWrongForecastNumber,
    .too_many_in_file = text::kTooManyInFile,
    .too_many_in_units = text::kTooManyInUnits,
    .time_scale = {.calendar_unit_tip = text::kCalendarUnitTip,
                   .clock_unit_tip = text::kClockUnitTip,
                   .no_calendar_unit = text::kNoCalendarUnit,
                   .no_clock_unit = text::kNoClockUnit,
                   .wrong_start = text::kWrongStart,
                   .wrong_increment = text::kWrongIncrement,
                   .year_step_too_large = text::kYearStepTooLarge,
                   .too_many_years_in_unit = text::kTooManyYearsInUnit,
                   .too_many_years_in_file = text::kTooManyYearsInFile},
};

}  // namespace

// The base class gets the task as well; the reference kept here has the type that offers the
// season length. The task must outlive the dialog.
clPloverTimeSeriesDlg::clPloverTimeSeriesDlg(clPloverTimeSeriesCtrl& task, ui::WindowHandle parent)
    : clSeriesDialog(TimeSeriesDialogTemplate(), kIds, kTexts, task, parent), task_(task) {}

void clPloverTimeSeriesDlg::InitControls() {
  clSeriesDialog::InitControls();
  AddTooltip(kSeason, text::kSeasonTip);
  SetResize({kField}, ui::kTopLeft, ui::kBottomLeft);
  SetResize({kModelGroup, kSeasonLabel, kSeason}, ui::kTopRight, ui::kTopRight);
  // LoadSettings writes through season_length_, so it has to be attached to its edit control
  // first.
  season_length_.Attach(Item<ui::Edit>(kSeason));
}

HRESULT clPloverTimeSeriesDlg::LoadSettings() {
  RETURN_IF_FAILED(clSeriesDialog::LoadSettings());
  RETURN_IF_FAILED(LoadForecastNumber());
  int32_t length = 0;
  RETURN_IF_FAILED(task_.get_SeasonalLength(&length));
  season_length_.SetValue(length);
  return S_OK;
}

void clPloverTimeSeriesDlg::EnableDialogControls(bool enable) {
  clSeriesDialog::EnableDialogControls(enable);
  EnableItems({kSeason}, enable);
}

bool clPloverTimeSeriesDlg::ValidateSettings() {
  const int32_t bound = units_.MaxCheckedUnitCount();
  // The chain stops at the first refusal. A bound of 0 would leave the later checks a range from 1
  // to 0, so CheckSeason, which refuses it, must stay ahead of the forecast and the time scale.
  return CheckFieldChosen() && units_.CheckFieldChosen() && CheckFieldIsNotUnitField() &&
         units_.CheckUnitsChosen() && CheckSeason(bound) && CheckForecastNumber(bound) &&
         CheckTimeScale(bound) && outputs_.CheckOutputChoice() && outputs_.CheckOutputFiles() &&
         CheckRecordLimit();
}

// Only the longest series is held to the season here; the run does that for each.
bool clPloverTimeSeriesDlg::CheckSeason(int32_t record_bound) const {
  if (record_bound == 0) return Refuse(text::kNoUnitLeft);
  const auto complaint = CheckSeasonalLength(season_length_.Value(), record_bound);
  return !complaint || Refuse(*complaint);
}

HRESULT clPloverTimeSeriesDlg::StoreSettings() {
  RETURN_IF_FAILED(task_.TimeSeriesField(FieldName()));
  RETURN_IF_FAILED(task_.put_SeasonalLength(season_length_.Value()));
  RETURN_IF_FAILED(clSeriesDialog::StoreSettings());
  // With units of 8 and 3 records checked the bound is 8, the one the settings were checked
  // against.
  task_.SetRecordBound(units_.MaxCheckedUnitCount());
  return S_OK;
}

}  // namespace plover
