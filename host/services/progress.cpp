/*
 * Reports a task's progress as a redrawn line, or silently. The base class holds the title and the
 * percent last shown, and calls the virtual Show and Hide; the status of Step carries a cancel
 * back to the caller.
 */
#include "host/services/progress.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>

#include "host/services/interrupt.h"
#include "hostapi/status.h"

namespace plover::host {
namespace {

constexpr int kFull = 100;

class ProgressBar : public ProgressDisplay {
 public:
  explicit ProgressBar(std::ostream& terminal) : terminal_(terminal) {}

  // Wipes a bar that Finish has not ended. The base destructor could not do this, since a virtual
  // call from there no longer reaches this Hide.
  void FinalRelease() { Finish(false); }

 private:
  static constexpr int kWidth = 25;
  static constexpr std::string_view kWipeLine = "\r\x1b[K";

  void Show(const std::string& title, int percent) override {
    // 50 percent gives 50 * 25 / 100 = 12 marks, then 13 dots. Step clamps the percent, so the bar
    // never outgrows its width.
    std::string bar(percent * kWidth / kFull, '#');
    bar.resize(kWidth, '.');
    terminal_ << std::string(kWipeLine) + title + " [" + bar + "] " + std::to_string(percent) + " %"
              << std::flush;
  }

  void Hide() override { terminal_ << kWipeLine << std::flush; }

  std::ostream& terminal_;
};

}  // namespace

HRESULT ProgressDisplay::Start(const BSTR& title) {
  title_ = title.ToUtf8();
  shown_percent_ = 0;
  Show(title_, 0);
  return S_OK;
}

HRESULT ProgressDisplay::Step(int16_t percent) {
  const int capped = std::clamp<int>(percent, 0, kFull);
  if (shown_percent_ != capped) {
    shown_percent_ = capped;
    Show(title_, capped);
  }
  return InterruptRequested() || CancelPressed() ? PROGRESS_E_CANCELLED : S_OK;
}

HRESULT ProgressDisplay::Finish(bool /*cancelled*/) {
  // Tests whether a percent is held, not its value: a bar at 0 is wiped too, and a second call
  // does nothing.
  if (shown_percent_) Hide();
  shown_percent_.reset();
  return S_OK;
}

ComPtr<ITaskProgress> MakeProgressBar(std::ostream& terminal) {
  return MakeObject<ProgressBar>(terminal);
}

ComPtr<ITaskProgress> MakeTerminalProgress() {
  if (isatty(STDERR_FILENO)) return MakeProgressBar(std::cerr);
  return MakeObject<ProgressDisplay>();
}

ComPtr<IClassFactory> DefaultProgressFactory() {
  return MakeClassFactory(
      [](ComPtr<IUnknown>* object) { return Query(MakeTerminalProgress(), object); });
}

}  // namespace plover::host
