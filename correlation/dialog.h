/*
 * Declares the dialog that edits one correlation task, as a set of overrides that load, check and
 * store the settings around the shared base dialog.
 */
#pragma once

#include <string>

#include "analysis/setup/setup_dialog.h"
#include "correlation/ctrl.h"

namespace plover {

// The setup dialog of the correlation.
class clPloverCorrelationDlg : public clSetupDialog {
 public:
  clPloverCorrelationDlg(clPloverCorrelationCtrl& task, ui::WindowHandle parent);

 private:
  void InitControls() override;
  HRESULT LoadSettings() override;
  void EnableDialogControls(bool enable) override;
  bool ValidateSettings() override;
  HRESULT StoreSettings() override;

  void OnAllFields();
  void LoadFields();
  std::string MakeDefaultFileName(std::string title) const;
  bool CheckRecordLimit() const;
  bool CheckFields() const;
  ui::ListView& Fields() const;

  // Not owned: the task opens the dialog, and must outlive it.
  clPloverCorrelationCtrl& task_;
};

}  // namespace plover
