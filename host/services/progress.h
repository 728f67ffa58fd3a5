// The progress displays. Each shows at most 100 percent and takes Ctrl-C as a cancel.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "hostapi/progress.h"
#include "platform/com/class_table.h"

namespace plover::host {

// The part that all displays share. On its own it shows nothing.
class ProgressDisplay : public Implements<ITaskProgress> {
 public:
  HRESULT Start(const BSTR& title) final;
  HRESULT Step(int16_t percent) final;
  HRESULT Finish(bool cancelled) final;

 protected:
  virtual ~ProgressDisplay() = default;

  // Called when the title or the percent has changed.
  virtual void Show(const std::string& /*title*/, int /*percent*/) {}
  // Called only while something is shown.
  virtual void Hide() {}
  virtual bool CancelPressed() const { return false; }

 private:
  std::string title_;
  std::optional<int> shown_percent_;
};

// A bar that redraws its line on `terminal` and wipes it at the end.
ComPtr<ITaskProgress> MakeProgressBar(std::ostream& terminal);

// A bar when standard error is a terminal, else silent.
ComPtr<ITaskProgress> MakeTerminalProgress();

// The class object of CLSID_DefaultProgress.
ComPtr<IClassFactory> DefaultProgressFactory();

}  // namespace plover::host
