#pragma once

#include "analysis/setup/series_dialog.h"
#include "timeseries/ctrl.h"

namespace plover {

// The setup dialog of the time series analysis. It adds the seasonal length.
class clPloverTimeSeriesDlg : public clSeriesDialog {
 public:
  clPloverTimeSeriesDlg(clPloverTimeSeriesCtrl& task, ui::WindowHandle parent);

 private:
  void InitControls() override;
  HRESULT LoadSettings() override;
  void EnableDialogControls(bool enable) override;
  bool ValidateSettings() override;
  HRESULT StoreSettings() override;

  bool CheckSeason(int32_t record_bound) const;

  clPloverTimeSeriesCtrl& task_;
  clCountEdit season_length_;
};

}  // namespace plover
