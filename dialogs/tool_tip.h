// Tips from the string table, which the user can switch off in the host.
#pragma once

#include "hostapi/configuration.h"
#include "platform/resources.h"
#include "platform/ui/tool_tip.h"

namespace plover {

class CPPToolTip : public ui::ToolTip {
 public:
  // Fails without the host's configuration object; no tip is shown then.
  HRESULT Create(const ui::Dialog& parent);
  // Shows the string in the look of a description.
  void AddToolById(ui::ControlId control, StringId text, const Image* icon);

 private:
  void OnTimer() override;

  ComPtr<IHostConfiguration> host_;
};

}  // namespace plover
