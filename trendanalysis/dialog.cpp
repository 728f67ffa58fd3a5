/*
 * Runs the setup dialog of the trend analysis on top of the shared series dialog. It adds an
 * optional reference field and a forecast start that is shown but not typed. LoadSettings fills
 * the controls from the task object, ValidateSettings checks them, and StoreSettings writes them
 * back. Two rules run through the handlers: the analysed field must be neither the unit field nor
 * its own reference, and the forecast start follows from the chosen units.
 */
#include "trendanalysis/dialog.h"

#include <algorithm>

#include "analysis/setup/refusal.h"
#include "trendanalysis/dialog_template.h"
#include "trendanalysis/strings.h"

namespace plover {
namespace {

using namespace control;

// It takes two values to determine a line.
constexpr int32_t kShortestSeries = 2;

// Ties the shared setup code to this dialog's controls and messages.
constexpr SetupIds kIds{
    .help_button = kHelp,
    .help_context = 0x80002,
    .unit_controls = kUnits,
    .unit_texts = {.unit_count = text::kUnitCount,
                   .unequal_counts = text::kUnequalUnits,
                   .field_required = text::kUnitFieldRequired,
                   .none_chosen = text::kNoUnitChosen},
    .output_controls = kOutputs,
    .names = {text::kTaskName, text::kForecastSuffix, text::kMapeSuffix},
};

// The shared dialog reports its own refusals with these ids, so it needs no knowledge of this
// analysis.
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

clPloverTrendAnalysisDlg::clPloverTrendAnalysisDlg(clPloverTrendAnalysisCtrl& task,
                                                   ui::WindowHandle parent)
    : clSeriesDialog(TrendDialogTemplate(), kIds, kTexts, task, parent), task_(task) {}

// The base sets up the common controls first; the rest is added to them. The handlers capture this
// and so must not be called once the dialog is gone.
void clPloverTrendAnalysisDlg::InitControls() {
  clSeriesDialog::InitControls();
  AddTooltip(kReference, text::kReferenceTip);
  SetResize({kReferenceGroup, kReference}, ui::kTopLeft, ui::kBottomLeft);
  SetResize({kClearReference}, ui::kBottomLeft, ui::kBottomLeft);
  SetResize({kForecastStartLabel, kForecastStart}, ui::kTopRight, ui::kTopRight);

  Item<ui::ItemList>(kField).OnSelect([this] { KeepFieldsApart(); });
  // Selecting nothing is how the user takes back the optional reference field.
  Item<ui::Button>(kClearReference).OnClick([this] { References().Select(std::nullopt); });
  units_.SortOnColumnClick();
}

HRESULT clPloverTrendAnalysisDlg::LoadSettings() {
  LoadReferenceField();
  return clSeriesDialog::LoadSettings();
}

void clPloverTrendAnalysisDlg::LoadReferenceField() {
  const std::vector<std::string> fields = NumericFields();
  // With a single numeric field the list stays empty, as that field is the only one that could be
  // analysed.
  if (fields.size() < 2) return;  // a field cannot be its own reference
  for (const std::string& name : fields) References().AddItem(name);
  // The stored name is looked up again in the fresh list, because the fields of the input may have
  // changed since it was saved.
  References().Select(References().Find(task_.ReferenceField().ToUtf8()));
}

void clPloverTrendAnalysisDlg::EnableDialogControls(bool enable) {
  clSeriesDialog::EnableDialogControls(enable);
  EnableItems({kReference, kClearReference}, enable);
  // The start depends on the chosen units, so its text is worked out anew each time the controls
  // are updated.
  Item(kForecastStart).SetText(std::to_string(ForecastStart()));
}

// The base handles the new unit field only if it differs from the analysed field. Otherwise the
// choice has already been cleared.
void clPloverTrendAnalysisDlg::OnAuditFieldChange() {
  if (KeepFieldsApart()) clSeriesDialog::OnAuditFieldChange();
}

// Returns true when the two fields differ. If they are the same, it is the unit field that gives
// way, and the analysed field keeps its selection.
bool clPloverTrendAnalysisDlg::KeepFieldsApart() {
  if (CheckFieldIsNotUnitField()) return true;
  units_.ClearField();
  return false;
}

bool clPloverTrendAnalysisDlg::ValidateSettings() {
  const int32_t bound = units_.MaxCheckedUnitCount();
  // The chain stops at the first check that fails, so the user gets one complaint at a time. The
  // order matters: CheckReferenceField compares with a field that CheckFieldChosen has found to be
  // set, and the later checks use the bound of units that CheckUnits has accepted.
  return CheckFieldChosen() && CheckUnits() && CheckRecordLimit() && CheckReferenceField() &&
         CheckSeriesLength(bound) && CheckForecastNumber(bound) && CheckTimeScale(bound) &&
         outputs_.CheckOutputChoice() && outputs_.CheckOutputFiles();
}

bool clPloverTrendAnalysisDlg::CheckUnits() {
  if (!units_.CheckFieldChosen()) return false;
  // With all units a clash also clears the unit field. With ticked units it only refuses, and the
  // user's choice stays as it is.
  if (units_.IsAllUnits()) return KeepFieldsApart();
  return CheckFieldIsNotUnitField() && units_.CheckUnitsChosen();
}

bool clPloverTrendAnalysisDlg::CheckReferenceField() const {
  // Refuse runs only when both names are equal. An empty reference passes, since a field has been
  // chosen by now.
  return References().SelectedText() != FieldName() || Refuse(text::kReferenceIsTrendField);
}

// The forecast start is never typed, so it is out of its range only when the series is too short.
bool clPloverTrendAnalysisDlg::CheckSeriesLength(int32_t record_bound) const {
  if (record_bound >= kShortestSeries) return true;
  // The message about the forecast start fits only a whole file with forecasts. In the other cases
  // the user is told that two records are required.
  if (units_.IsPerUnit() || !GeneratesForecasts()) return Refuse(text::kTwoRecordsRequired);
  return RefuseOutside({kShortestSeries, record_bound}, text::kWrongForecastStart);
}

HRESULT clPloverTrendAnalysisDlg::StoreSettings() {
  RETURN_IF_FAILED(task_.TrendField(FieldName()));
  RETURN_IF_FAILED(clSeriesDialog::StoreSettings());
  // Without forecasts the start in the task object stays as it was.
  if (GeneratesForecasts()) RETURN_IF_FAILED(task_.put_ForecastStartValue(ForecastStart()));
  RETURN_IF_FAILED(task_.RefField(References().SelectedText()));
  // Saves Validate from counting the records again, unless the bound is 0.
  task_.SetRecordBound(units_.MaxCheckedUnitCount());
  return S_OK;
}

// The last period: of the file, of the first of all units, or of the longest that is ticked.
int32_t clPloverTrendAnalysisDlg::ForecastStart() const {
  if (!units_.IsPerUnit()) return units_.MaxCheckedUnitCount();
  if (units_.IsAllUnits() && !units_.Units().empty()) {
    // Pairs compare by their first part, so this finds the unit that sorts first, not the one with
    // the fewest records. With {"A", 9} and {"B", 5} the start is 9.
    return std::ranges::min_element(units_.Units())->second;
  }
  // With no unit ticked, or only units of one record, the start is still 2, the shortest series
  // that gives a line.
  return std::max(units_.MaxCheckedUnitCount(), kShortestSeries);
}

ui::ItemList& clPloverTrendAnalysisDlg::References() const {
  return Item<ui::ItemList>(kReference);
}

}  // namespace plover
