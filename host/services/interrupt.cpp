/*
 * Routes SIGINT by a counter: at zero the process exits with the stored code, above zero a flag is
 * set for running work to poll.
 */
#include "host/services/interrupt.h"

#include <atomic>
#include <csignal>
#include <cstdlib>

namespace plover::host {
namespace {

std::atomic<int> interrupt_exit_code = 0;
std::atomic<int> deferrals = 0;
std::atomic<bool> interrupted = false;

void OnInterrupt(int /*signal*/) {
  if (deferrals == 0) std::_Exit(interrupt_exit_code);
  interrupted = true;
}

}  // namespace

void ExitOnInterrupt(int exit_code) {
  interrupt_exit_code = exit_code;
  // The zeroed flags leave out SA_RESTART, so a blocked read returns early.
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigaction(SIGINT, &action, nullptr);
}

DeferInterrupts::DeferInterrupts() { ++deferrals; }

DeferInterrupts::~DeferInterrupts() { --deferrals; }

bool InterruptRequested() { return interrupted; }

}  // namespace plover::host
