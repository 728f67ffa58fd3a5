#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_task.h"
#include "analysis/audit_units.h"
#include "correlation/interfaces.h"
#include "statistics/correlation.h"

namespace plover {

class clPloverCorrelationCtrl;

// The one pass of a correlation: of every pair of fields over the whole file, or of two fields
// within each audit unit. It keeps sums and no values, so its memory does not grow with the file.
class clPloverCorrelationTask : public clAnalysisTask {
 public:
  clPloverCorrelationTask(clPloverCorrelationCtrl& task, const Pass& pass);

 private:
  struct UnitCoefficient {
    std::optional<double> value;
    std::string unit;
  };

  HRESULT TakeSettings() override;
  HRESULT PrepareRun(const clSchema& input_schema) override;
  HRESULT GatherAndCompute(clDataFile& input, clDataRecord& record) override;
  HRESULT ComputeCorrelations(clDataFile& input, clDataRecord& record);
  HRESULT ComputeUnitCorrelations(clDataFile& input, clDataRecord& record);
  HRESULT AddRecord(const clDataRecord& record, CorrelationSums& sums);

  HRESULT AddOutputFields(clSchema& schema) override;
  HRESULT WriteRecords(clRowWriter& rows) override;
  HRESULT WriteMatrix(clRowWriter& rows);
  HRESULT WriteUnits(clRowWriter& rows);

  HRESULT RecordHistory() override;
  HRESULT WriteHistoryItems(Side side);
  HRESULT BuildScript(Side side);

  HRESULT CreateResultObject(const clItemWriter& items, ComPtr<IResults>* result) override;
  void ReorderUnitsInSettings();
  std::vector<std::string> UnitKeys() const;
  HRESULT FillResultObject(const clItemWriter& items, IPloverCorrResultCtrl& result) const;
  HRESULT FillMatrix(const clItemWriter& items, IPloverCorrResultCtrl& result) const;
  HRESULT FillUnits(const clItemWriter& items, IPloverCorrResultCtrl& result) const;

  clPloverCorrelationCtrl& task_;
  // These three go by position, so a field that is named twice is two variables.
  std::vector<std::string> fields_;
  std::vector<FieldIndex> field_indices_;
  std::vector<double> observation_;
  clUnitKeyReader unit_keys_;

  CorrelationSums file_sums_{0};
  // Ascending, those without a value first; equal ones in the order of their keys.
  std::vector<UnitCoefficient> unit_coefficients_;
};

}  // namespace plover
