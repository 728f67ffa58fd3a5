/*
 * Lets the user label the periods of a series by index, calendar unit or clock unit, from a start
 * value in equal steps, and checks that choice. Init has to run first: it fills the unit lists
 * from which Load selects and attaches the two number boxes. Load spreads the task's TimeAxis over
 * the controls, and Axis gathers it again for Store and the check of the start.
 */
#include "analysis/setup/time_scale_panel.h"

#include "analysis/setup/refusal.h"
#include "analysis/setup/series_template.h"
#include "analysis/setup/strings.h"
#include "framework/host_application.h"

namespace plover {
namespace {

using namespace control;
using enum enTIMESCALE;

// In the order of enCALENDAR and enCLOCK.
constexpr std::string_view kCalendarUnits[] = {"Tag", "Monat", "Monat (4 Wochen)", "Quartal",
                                               "Jahr"};
// The position in the list is the stored value: "Minute" is row 1 and becomes enCLOCK value 1.
// Reordering the names would change what existing tasks mean.
constexpr std::string_view kClockUnits[] = {"Stunde", "Minute", "Sekunde"};

// The box takes a pasted "." in any locale, though to a German user "11.500" is not about 11.
bool HasValidCharacters(const std::string& number) {
  // With a decimal comma "11,500" passes and "11.500" does not. Only the characters are looked at;
  // whether they form a number in range is left to CheckRange.
  return number.find_first_not_of("0123456789+-" + HostDecimalSymbol()) == std::string::npos;
}

}  // namespace

void clTimeScalePanel::Init() {
  dialog_.AddTooltip(kTimeScaleGroup, text::kTimeScaleTip);
  dialog_.AddTooltip(kIndexScale, text::kIndexScaleTip);
  dialog_.AddTooltip(kCalendarScale, text::kCalendarScaleTip);
  dialog_.AddTooltip(kCalendarUnit, texts_.calendar_unit_tip);
  dialog_.AddTooltip(kClockScale, text::kClockScaleTip);
  dialog_.AddTooltip(kClockUnit, texts_.clock_unit_tip);
  dialog_.AddTooltip(kStart, text::kStartTip);
  dialog_.AddTooltip(kIncrement, text::kIncrementTip);
  dialog_.SetResize({kTimeScaleGroup, kIndexScale, kCalendarScale, kCalendarUnit, kClockScale,
                     kClockUnit, kStartLabel, kStart, kIncrementLabel, kIncrement},
                    ui::kTopRight, ui::kTopRight);

  for (const std::string_view unit : kCalendarUnits) ItemList(kCalendarUnit).AddItem(unit);
  for (const std::string_view unit : kClockUnits) ItemList(kClockUnit).AddItem(unit);
  start_.Attach(Edit(kStart));
  increment_.Attach(Edit(kIncrement));
  // Index is the starting choice, and Load relies on it: it has no branch for that scale.
  Button(kIndexScale).SetChecked(true);
  for (const ui::ControlId scale : {kIndexScale, kCalendarScale, kClockScale}) {
    // A plain true will do, because the buttons are disabled during a scan and cannot be clicked
    // then.
    Button(scale).OnClick([this] { EnableControls(true); });
  }
}

void clTimeScalePanel::EnableControls(bool enable) {
  dialog_.EnableItems({kIndexScale, kCalendarScale, kClockScale, kStart, kIncrement}, enable);
  // Each unit list is open only under its own scale.
  dialog_.EnableItems({kCalendarUnit}, enable && IsChecked(kCalendarScale));
  dialog_.EnableItems({kClockUnit}, enable && IsChecked(kClockScale));
}

HRESULT clTimeScalePanel::Load(ISeriesCtrl& task) {
  TimeAxis axis;
  RETURN_IF_FAILED(GetTimeAxis(task, &axis));
  // Only the unit of the stored scale is selected. A user who switches to another scale has to
  // pick its unit, which CheckUnit demands.
  if (axis.scale == Calendar) {
    Button(kCalendarScale).SetChecked(true);
    ItemList(kCalendarUnit).Select(static_cast<size_t>(axis.calendar));
  } else if (axis.scale == Clock) {
    Button(kClockScale).SetChecked(true);
    ItemList(kClockUnit).Select(static_cast<size_t>(axis.clock));
  }
  start_.SetValue(axis.start);
  increment_.SetValue(axis.increment);
  return S_OK;
}

HRESULT clTimeScalePanel::Store(ISeriesCtrl& task) const {
  const TimeAxis axis = Axis();
  RETURN_IF_FAILED(task.put_TimeScale(axis.scale));
  // The unit of a scale that is not in use is not written, so the task keeps its old one.
  if (axis.scale == Calendar) RETURN_IF_FAILED(task.put_CalendarValue(axis.calendar));
  if (axis.scale == Clock) RETURN_IF_FAILED(task.put_ClockValue(axis.clock));
  RETURN_IF_FAILED(task.put_TimeScaleStartValue(axis.start));
  return task.put_TimeScaleIncrement(axis.increment);
}

TimeAxis clTimeScalePanel::Axis() const {
  // Row 0 stands in for a missing selection. That is why Check calls CheckUnit before anything
  // that relies on the unit.
  TimeAxis axis{
      .calendar = static_cast<enCALENDAR>(ItemList(kCalendarUnit).SelectedIndex().value_or(0)),
      .clock = static_cast<enCLOCK>(ItemList(kClockUnit).SelectedIndex().value_or(0)),
      .start = start_.Value(),
      .increment = static_cast<uint32_t>(increment_.Value())};
  // The index button is not read: with neither of these two checked, the scale stays at the
  // default of TimeAxis.
  if (IsChecked(kCalendarScale)) axis.scale = Calendar;
  if (IsChecked(kClockScale)) axis.scale = Clock;
  return axis;
}

bool clTimeScalePanel::Check(int32_t record_bound, bool per_unit) const {
  // The unit comes first because the range of valid starts is worked out from the axis, unit
  // included.
  return CheckUnit() && CheckTimeScaleStart(record_bound, per_unit) &&
         increment_.CheckRange({1, record_bound}, texts_.wrong_increment);
}

bool clTimeScalePanel::CheckUnit() const {
  if (IsChecked(kCalendarScale) && !ItemList(kCalendarUnit).SelectedIndex()) {
    return Refuse(texts_.no_calendar_unit);
  }
  return !IsChecked(kClockScale) || ItemList(kClockUnit).SelectedIndex() ||
         Refuse(texts_.no_clock_unit);
}

bool clTimeScalePanel::CheckTimeScaleStart(int32_t record_bound, bool per_unit) const {
  const TimeAxis axis = Axis();
  const Range starts = TimeScaleStartRange(axis, record_bound).value();
  // For years a bad start may have a cause that no other start would cure, so the two cases below
  // name that cause instead of a range.
  if (axis.Counts(enCALENDAR::Year) && !starts.Contains(axis.start)) {
    if (record_bound > kLastYear - kFirstYear) {
      // Here the number of records is to blame and not an entry, so no box gets the focus.
      return Refuse(per_unit ? texts_.too_many_years_in_unit : texts_.too_many_years_in_file);
    }
    // An empty range means that no start year fits this step, so the user is sent to the
    // increment.
    if (starts.last < starts.first) {
      return FocusUnless(Refuse(texts_.year_step_too_large), Edit(kIncrement));
    }
  }
  // This comes before the range check, which sees only the value read from the box and not how it
  // was typed.
  if (axis.scale != Index && !HasValidCharacters(Edit(kStart).Text())) {
    return FocusUnless(RefuseOutside(starts, texts_.wrong_start), Edit(kStart));
  }
  return start_.CheckRange(starts, texts_.wrong_start);
}

}  // namespace plover
