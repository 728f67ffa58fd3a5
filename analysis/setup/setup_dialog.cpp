/*
 * Takes a setup dialog from opening to OK. Opening wires the two panels, lets the derived class
 * prepare its controls, then opens the input and loads the settings. After that, changes lead to
 * UpdateControls, which also locks the dialog during a scan of the units. OK checks first and
 * stores afterwards, and the dialog closes only when both succeed.
 */
#include "analysis/setup/setup_dialog.h"

#include "platform/com/error_info.h"

namespace plover {

// `input_` has to stay declared ahead of `units_`, which is handed it here. It is opened only in
// OpenAndLoad.
clSetupDialog::clSetupDialog(const ui::DialogTemplate& layout, const SetupIds& ids,
                             IComDatabase* input, ui::WindowHandle parent)
    : clResizeTooltipDialog(layout, parent),
      units_(*this, input_, ids.unit_controls, ids.unit_texts),
      outputs_(*this, input, ids.output_controls, ids.names),
      database_(input),
      help_button_(ids.help_button),
      help_context_(ids.help_context),
      unit_field_(ids.unit_controls.field) {}

void clSetupDialog::OnInitDialog() {
  clResizeTooltipDialog::OnInitDialog();
  units_.Init([this] { UpdateControls(); });
  outputs_.Init([this] { UpdateControls(); });
  Item<ui::ItemList>(unit_field_).OnSelect([this] { OnAuditFieldChange(); });
  Item<ui::Button>(help_button_).OnClick([this] { OnHelp(); });
  SetResize({ui::kOk, ui::kCancel, help_button_}, ui::kTopRight, ui::kTopRight);
  InitControls();

  // The dialog opens in any case: its checks ask for whatever could not be filled in.
  if (Failed(OpenAndLoad())) SetErrorInfo(std::nullopt);
  // Runs after a failed load too, so that the enabled controls match whatever was filled in.
  UpdateControls();
}

HRESULT clSetupDialog::OpenAndLoad() {
  RETURN_IF_FAILED(outputs_.FindProjectFolder());
  RETURN_IF_FAILED(input_.Open(database_.get()));
  // Loading needs the open input: NumericFields, for one, uses the schema without a test.
  return LoadSettings();
}

void clSetupDialog::OnOK() {
  // The task stays untouched until the checks have passed.
  if (ValidateSettings() && Succeeded(StoreSettings())) EndDialog(ui::kOk);
}

void clSetupDialog::OnAuditFieldChange() {
  units_.ListUnits();  // tells the user of a failure, and leaves the list empty
}

void clSetupDialog::UpdateControls() {
  const bool enable = !units_.IsScanning();
  EnableDialogControls(enable);
  units_.EnableControls();
  outputs_.EnableControls(enable);
  // Cancel is locked as well, so neither button can end the dialog under a running scan. The scan
  // has a cancel button of its own.
  EnableItems({ui::kOk, ui::kCancel, help_button_}, enable);
}

void clSetupDialog::UpdateControlsOnClick(std::initializer_list<ui::ControlId> buttons) {
  for (const ui::ControlId id : buttons) Item<ui::Button>(id).OnClick([this] { UpdateControls(); });
}

std::vector<std::string> clSetupDialog::NumericFields() const {
  std::vector<std::string> names;
  for (const clFieldDefinition& field : input_.schema->Fields()) {
    if (field.IsNumeric()) names.push_back(field.name);
  }
  return names;
}

}  // namespace plover
