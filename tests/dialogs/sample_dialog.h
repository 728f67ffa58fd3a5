// A dialog with a control of every kind, and the fixture that drives it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialogs/resize_tooltip_dialog.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/status.h"

namespace plover::test {

// The values count up from 100 to 112 for kScan, so an insertion shifts all that follow it.
enum : ui::ControlId {
  kGroup = 100,
  kNameLabel,
  kName,
  kAll,
  kFirstRadio,
  kUnitField,
  kSecondRadio,
  kOtherGroup,
  kOtherRadio,
  kFields,
  kUnits,
  kBar,
  kScan
};
enum : StringId { kPlainTip = 1, kRichTip };
inline constexpr uint32_t kSampleHelpContext = 0x80002;

class clSampleDialog : public clResizeTooltipDialog {
 public:
  clSampleDialog();

  // Does nothing by default, because calling an empty std::function would throw.
  std::function<void()> on_init = [] {};

 private:
  void OnInitDialog() override;
  void OnHelp() override { ShowHelp(kSampleHelpContext); }
};

class SampleDialogTest : public testing::Test {
 protected:
  // DoModal goes to the driver as a callable, not as a result, so that the steps can act while the
  // dialog is open.
  HRESULT Run(const DialogDriver::Steps& steps) {
    return user_.Run([this] { return dialog_.DoModal(); }, steps);
  }
  ui::ListView& Units() const { return dialog_.Item<ui::ListView>(kUnits); }

  DialogDriver user_;
  clSampleDialog dialog_;
};

}  // namespace plover::test
