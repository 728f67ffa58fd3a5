#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/audit_unit_choice.h"
#include "analysis/audit_units.h"
#include "analysis/setup/panel.h"
#include "dialogs/list_ctrl_sort.h"

namespace plover {

struct UnitControls {
  ui::ControlId group;
  ui::ControlId per_unit;
  ui::ControlId field_label;
  ui::ControlId field;
  ui::ControlId list;
  // During a scan the last three take the place of the first two.
  ui::ControlId count_text;
  ui::ControlId all_units;
  ui::ControlId scan_text;
  ui::ControlId progress;
  ui::ControlId cancel_scan;
};

struct UnitTexts {
  StringId unit_count;  // takes the number of units
  StringId unequal_counts;
  StringId field_required;
  StringId none_chosen;
};

// The choice of audit units: the unit field, the scan of its values, and the list to tick them in.
// The list holds the units of two or more records that the last scan found, if that was finished.
class clUnitPanel : private clPanel {
 public:
  clUnitPanel(clResizeTooltipDialog& dialog, clInputData& input, const UnitControls& controls,
              const UnitTexts& texts)
      : clPanel(dialog), input_(input), controls_(controls), texts_(texts) {}

  // `on_change` runs when the choice has changed, and when a scan begins or ends.
  void Init(ui::Handler on_change);
  void SetColumns(ui::Column unit, ui::Column count);
  void SortOnColumnClick();
  void EnableControls();

  // Needs the input. Fails when that lacks the task's unit field, or cannot be read.
  HRESULT Load(const clAuditUnitChoice& task);
  void Store(clAuditUnitChoice& task) const;

  // Lists the units of the chosen field, unless they are listed already.
  HRESULT ListUnits();
  // Leaves no field chosen and no unit listed.
  void ClearField();

  bool IsScanning() const { return scanning_; }
  bool IsPerUnit() const { return IsChecked(controls_.per_unit); }
  bool IsAllUnits() const { return IsChecked(controls_.all_units); }
  // Whether the analysis is per unit of this field.
  bool IsUnitField(std::string_view name) const;
  const UnitCounts& Units() const { return units_; }
  // The length of the longest series: of the file, or of the largest unit that is ticked.
  int32_t MaxCheckedUnitCount() const;
  // The records of the ticked units; over the whole file or all units, those of the file.
  int64_t TotalRecordCount() const;

  // Both pass when the analysis is over the whole file.
  bool CheckFieldChosen() const;
  bool CheckUnitsChosen() const;

 private:
  void OnAuditField();
  void OnAllUnits();
  void OnUnitCheck(size_t row);
  void OnUnitColumnClick(size_t column);

  void FillFieldList();
  void CheckStoredUnits(const clAuditUnitChoice& task);
  void ClearUnits();
  HRESULT ScanAuditUnits();
  void FillUnitList();
  void SetScanning(bool scanning);
  void ShowUnitScanControls();
  SortKind GetUnitSortType() const;

  std::string FieldName() const { return ItemList(controls_.field).SelectedText(); }
  ui::ListView& List() const { return dialog_.Item<ui::ListView>(controls_.list); }
  int32_t FileRecordCount() const;

  clInputData& input_;
  const UnitControls controls_;
  const UnitTexts texts_;
  ui::Handler on_change_;
  UnitCounts units_;
  std::string listed_field_;
  bool scanning_ = false;
  bool scan_cancelled_ = false;
};

}  // namespace plover
