#include "cli/console_stop.h"

#include <atomic>
#include <thread>

#include "platform/console_interrupt.h"

namespace tavrix {
namespace {

// The press handler has no context of its own: it finds the run here. It runs in a signal
// handler natively and on a thread of the system's on Windows, hence lock-free atomics only.
std::atomic<RobotRunner*> stopTarget{nullptr};
std::atomic<int> pressesInFlight{0};
std::atomic<bool> pressed{false};
static_assert(std::atomic<RobotRunner*>::is_always_lock_free);
static_assert(std::atomic<int>::is_always_lock_free);

void StopTheRun() {
  ++pressesInFlight;
  pressed.store(true);
  if (RobotRunner* runner = stopTarget.load()) runner->RequestStop();
  --pressesInFlight;
}

}  // namespace

ConsoleStop::ConsoleStop(RobotRunner& runner) {
  pressed.store(false);
  stopTarget.store(&runner);
  // When the system refuses the handler, a press ends tavrix-run as it would any program.
  CatchConsoleInterrupt(StopTheRun);
}

ConsoleStop::~ConsoleStop() {
  stopTarget.store(nullptr);
  // A press being handled on another thread may still be using the runner.
  while (pressesInFlight.load() != 0) std::this_thread::yield();
}

bool ConsoleStop::Pressed() const { return pressed.load(); }

}  // namespace tavrix
