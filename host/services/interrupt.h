// Ctrl-C. It ends the process at once, except during work that must clean up behind itself.
#pragma once

namespace plover::host {

// From now on Ctrl-C exits with `exit_code`, unless it is deferred.
void ExitOnInterrupt(int exit_code);

// While one lives, Ctrl-C only ends a wait for input and is noted, for the work to cancel itself.
class DeferInterrupts {
 public:
  DeferInterrupts();
  DeferInterrupts(const DeferInterrupts&) = delete;
  DeferInterrupts& operator=(const DeferInterrupts&) = delete;
  ~DeferInterrupts();
};

// Whether a Ctrl-C has been deferred.
bool InterruptRequested();

}  // namespace plover::host
