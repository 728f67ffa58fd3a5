#pragma once

#include "dialogs/resize_tooltip_dialog.h"

namespace plover {

// Some controls of a dialog that belong together. The controls hold the state, so a panel can be
// used only while the dialog has its window.
class clPanel {
 public:
  clPanel(const clPanel&) = delete;
  clPanel& operator=(const clPanel&) = delete;

 protected:
  explicit clPanel(clResizeTooltipDialog& dialog) : dialog_(dialog) {}
  ~clPanel() = default;

  ui::Button& Button(ui::ControlId id) const { return dialog_.Item<ui::Button>(id); }
  ui::Edit& Edit(ui::ControlId id) const { return dialog_.Item<ui::Edit>(id); }
  ui::ItemList& ItemList(ui::ControlId id) const { return dialog_.Item<ui::ItemList>(id); }
  // A box that the dialog does not have is not checked.
  bool IsChecked(ui::ControlId id) const { return id != ui::kNoControl && Button(id).IsChecked(); }

  clResizeTooltipDialog& dialog_;
};

}  // namespace plover
