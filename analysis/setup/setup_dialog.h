#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/setup/output_panel.h"
#include "analysis/setup/unit_panel.h"

namespace plover {

// The ids by which a setup dialog knows what all of them have.
struct SetupIds {
  ui::ControlId help_button;
  uint32_t help_context;
  UnitControls unit_controls;
  UnitTexts unit_texts;
  OutputControls output_controls;
  NameTexts names;
};

// The setup dialog of an analysis. It shows the task's settings, and OK checks the user's and
// writes them back.
class clSetupDialog : public clResizeTooltipDialog {
 protected:
  clSetupDialog(const ui::DialogTemplate& layout, const SetupIds& ids, IComDatabase* input,
                ui::WindowHandle parent);

  // Tips, anchors and handlers.
  virtual void InitControls() = 0;
  // Called with the input open. After a failure the remaining controls stay blank.
  virtual HRESULT LoadSettings() = 0;
  // Brings what depends on other controls up to date. `enable` is false during a scan.
  virtual void EnableDialogControls(bool enable) = 0;
  // Tells the user of the first thing that is wrong. Changes nothing in the task.
  virtual bool ValidateSettings() = 0;
  // Stops at the first failure, and returns it.
  virtual HRESULT StoreSettings() = 0;
  virtual void OnAuditFieldChange();

  // To be called after any change on which other controls depend.
  void UpdateControls();
  void UpdateControlsOnClick(std::initializer_list<ui::ControlId> buttons);

  bool IsChecked(ui::ControlId id) const { return Item<ui::Button>(id).IsChecked(); }
  void SetChecked(ui::ControlId id, bool checked) { Item<ui::Button>(id).SetChecked(checked); }
  // In the order of the schema.
  std::vector<std::string> NumericFields() const;

  clInputData input_;
  clUnitPanel units_;
  clOutputPanel outputs_;

 private:
  void OnInitDialog() final;
  void OnOK() final;
  void OnHelp() final { ShowHelp(help_context_); }

  HRESULT OpenAndLoad();

  const ComPtr<IComDatabase> database_;
  const ui::ControlId help_button_;
  const uint32_t help_context_;
  const ui::ControlId unit_field_;
};

}  // namespace plover
