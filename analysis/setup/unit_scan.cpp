// The scan that finds the units of a field, while the dialog keeps answering.
#include <algorithm>
#include <functional>

#include "analysis/setup/unit_panel.h"
#include "framework/strings.h"
#include "platform/com/error_info.h"

namespace plover {
namespace {

bool HaveEqualCounts(const UnitCounts& units) {
  return std::ranges::adjacent_find(units, std::not_equal_to(), &UnitCounts::value_type::second) ==
         units.end();
}

void ShowFailure() {
  const std::string cause = TakeErrorText();
  ui::ShowMessage(cause.empty() ? LoadString(text::kUnspecifiedError) : cause);
}

}  // namespace

HRESULT clUnitPanel::ListUnits() {
  if (FieldName().empty() || FieldName() == listed_field_) return S_OK;
  ClearUnits();
  SetScanning(true);
  const HRESULT status = ScanAuditUnits();
  dialog_.Item(controls_.count_text)
      .SetText(FormatString(texts_.unit_count, {std::to_string(units_.size())}));
  SetScanning(false);

  // An empty list alone would say that the field has no units.
  if (Failed(status)) ShowFailure();
  if (!HaveEqualCounts(units_)) ui::ShowMessage(LoadString(texts_.unequal_counts));
  return status;
}

// A scan that fails or is cancelled leaves no units: part of a file would give a wrong bound.
HRESULT clUnitPanel::ScanAuditUnits() {
  auto& progress = dialog_.Item<ui::ProgressBar>(controls_.progress);
  progress.SetPercent(0);
  scan_cancelled_ = false;

  // Reading takes the first half of the bar; the second stands for filling the list.
  constexpr int kReadingPercent = 50;
  const uint32_t records_per_percent = input_.file->GetRecordCount() / kReadingPercent + 1;
  const auto go_on = [&](uint32_t index) {
    if (index % records_per_percent == 0) {
      progress.SetPercent(static_cast<int>(index / records_per_percent));
    }
    if (!dialog_.PumpMessages()) scan_cancelled_ = true;
    return !scan_cancelled_;
  };
  RETURN_IF_FAILED(CountUnitRecords(input_, FieldName(), SmallUnits::kIgnore, &units_, go_on));
  if (scan_cancelled_) return S_OK;

  const ui::WaitCursor wait_cursor;
  listed_field_ = FieldName();
  FillUnitList();
  return S_OK;
}

void clUnitPanel::SetScanning(bool scanning) {
  scanning_ = scanning;
  ShowUnitScanControls();
  on_change_();
  dialog_.Item(scanning ? controls_.cancel_scan : controls_.field).SetFocus();
}

void clUnitPanel::ShowUnitScanControls() {
  dialog_.ShowItems({controls_.count_text, controls_.all_units}, !scanning_);
  dialog_.ShowItems({controls_.scan_text, controls_.progress, controls_.cancel_scan}, scanning_);
}

}  // namespace plover
