#include "platform/console_interrupt.h"

#include <signal.h>

namespace tavrix {
namespace {

// Written before the handler is installed, only read by it.
ConsoleInterruptAction interruptAction = nullptr;

void OnInterruptSignal(int) { interruptAction(); }

}  // namespace

bool CatchConsoleInterrupt(ConsoleInterruptAction action) {
  // A shell starts background jobs with the signal ignored, so that Ctrl+C meant for the
  // foreground does not reach them: keep it so.
  struct sigaction current = {};
  if (sigaction(SIGINT, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return false;

  interruptAction = action;
  struct sigaction handling = {};
  handling.sa_handler = OnInterruptSignal;
  sigemptyset(&handling.sa_mask);
  // Reads and writes that the signal interrupts carry on rather than fail.
  handling.sa_flags = SA_RESTART;
  return sigaction(SIGINT, &handling, nullptr) == 0;
}

}  // namespace tavrix
