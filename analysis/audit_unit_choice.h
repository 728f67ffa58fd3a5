#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/com/variant.h"

namespace plover {

// Whether a task works on the whole file or per audit unit: on each set of records that share one
// value of the unit field. Unlike the task's properties, no setter here changes anything else.
class clAuditUnitChoice {
 public:
  bool IsAuditingSelField() const { return per_unit_ != 0; }
  void SetAuditingSelField(bool per_unit) { per_unit_ = per_unit; }

  bool IsAuditingAllUnits() const { return all_units_ != 0; }
  void SetAuditingAllUnits(bool all_units) { all_units_ = all_units; }

  // Per audit unit, and only on those of `AuditUnits()`.
  bool IsAuditingChosenUnits() const { return IsAuditingSelField() && !IsAuditingAllUnits(); }

  const BSTR& AuditUnitFieldName() const { return unit_field_; }
  void SetAuditUnitFieldName(const BSTR& name) { unit_field_ = name.UpToFirstZero(); }

  // Unit keys, in the order in which they were chosen; one may come twice.
  const std::vector<std::string>& AuditUnits() const { return units_; }
  void SetAuditUnits(std::vector<std::string> units) { units_ = std::move(units); }
  void AppendAuditUnit(const BSTR& unit) { units_.push_back(unit.UpToFirstZero().ToUtf8()); }

 protected:
  // The tasks' streams hold these in different orders.
  BOOL per_unit_ = 0;
  BOOL all_units_ = 0;
  BSTR unit_field_;
  std::vector<std::string> units_;
};

}  // namespace plover
