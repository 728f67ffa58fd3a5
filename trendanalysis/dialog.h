#pragma once

#include "analysis/setup/series_dialog.h"
#include "trendanalysis/ctrl.h"

namespace plover {

// The setup dialog of the trend analysis. It adds the reference field and the forecast start.
class clPloverTrendAnalysisDlg : public clSeriesDialog {
 public:
  clPloverTrendAnalysisDlg(clPloverTrendAnalysisCtrl& task, ui::WindowHandle parent);

 private:
  void InitControls() override;
  HRESULT LoadSettings() override;
  void EnableDialogControls(bool enable) override;
  bool ValidateSettings() override;
  HRESULT StoreSettings() override;
  void OnAuditFieldChange() override;

  void LoadReferenceField();
  // As `CheckFieldIsNotUnitField`, but a failure takes the unit field back.
  bool KeepFieldsApart();
  bool CheckUnits();
  bool CheckReferenceField() const;
  bool CheckSeriesLength(int32_t record_bound) const;

  int32_t ForecastStart() const;
  ui::ItemList& References() const;

  clPloverTrendAnalysisCtrl& task_;
};

}  // namespace plover
