#include "dialogs/resize_tooltip_dialog.h"

#include "platform/com/class_table.h"
#include "platform/ui/help.h"

namespace plover {

void clResizeTooltipDialog::AddTooltip(ui::ControlId control, StringId text, TipIcon icon) {
  balloon_.AddTool(control, text, icon);
}

void clResizeTooltipDialog::OnInitDialog() {
  balloon_.Create(*this);  // when this fails, the dialog works as usual, without tips
}

void clResizeTooltipDialog::PreTranslateMessage(const ui::Message& message) {
  balloon_.RelayEvent(message);
}

void clResizeTooltipDialog::ShowHelp(uint32_t context) {
  ComPtr<IHostConfiguration> host;
  BSTR folder;
  if (Failed(CoCreateInstance(CLSID_ConfigureOrdo, &host))) return;
  if (Succeeded(host->get_HelpFolder(&folder))) ui::ShowContextHelp(folder.ToUtf8(), context);
}

}  // namespace plover
