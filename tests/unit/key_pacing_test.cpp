// The pauses of a send keep to a schedule, so the time the system takes to inject each event
// does not stretch a long send, and a slow event is not followed by a hurried burst.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "keyboard/key_sender.h"
#include "platform/sim/forwarding_keyboard.h"
#include "platform/sim/sim_keyboard.h"

namespace tavrix {
namespace {

// Simulated time in microseconds.
class MicrosecondClock final : public Clock {
 public:
  uint32_t Milliseconds() override { return static_cast<uint32_t>(now / 1000); }
  void Sleep(uint32_t milliseconds) override { now += int64_t{milliseconds} * 1000; }
  void PreciseSleep(int32_t milliseconds) override {
    if (milliseconds > 0) now += int64_t{milliseconds} * 1000;
  }
  void SleepUntilCounter(int64_t ticks) override { now = std::max(now, ticks); }
  bool HighResolutionCounter(int64_t& ticks, int64_t& ticksPerSecond) override {
    ticks = now;
    ticksPerSecond = 1000000;
    return true;
  }
  int64_t now = 0;
};

// The sim keyboard, with each injected event taking time as a real system's does.
class SlowInjectionKeyboard final : public ForwardingKeyboard {
 public:
  SlowInjectionKeyboard(MicrosecondClock& clock, SimKeyboard& keyboard)
      : ForwardingKeyboard(keyboard), clock_(clock) {}

  void InjectBatch(std::span<const KeyInjection> keys) override {
    for (const KeyInjection& key : keys) {
      ForwardingKeyboard::Inject(key);
      injectedAt.push_back(clock_.now);
      clock_.now += injections++ == slowInjection ? slowCost : cost;
    }
  }

  int64_t cost = 300;      // microseconds per injected event
  int slowInjection = -1;  // the one event that takes slowCost instead
  int64_t slowCost = 0;
  int injections = 0;
  std::vector<int64_t> injectedAt;  // microseconds

 private:
  MicrosecondClock& clock_;
};

// Every gap between two events is at least its pause: 1 ms between a key's press and its
// release, 5 ms between the release and the next key.
void ExpectWholeGaps(const std::vector<int64_t>& injectedAt) {
  for (size_t i = 1; i < injectedAt.size(); ++i) {
    EXPECT_GE(injectedAt[i] - injectedAt[i - 1], i % 2 == 1 ? 1000 : 5000) << "event " << i;
  }
}

TEST(KeyPacing, InjectionTimeDoesNotStretchASend) {
  MicrosecondClock clock;
  SimKeyboard simKeyboard(clock);
  SlowInjectionKeyboard keyboard(clock, simKeyboard);
  KeySender sender(keyboard, clock);
  sender.SendKeys(std::string(100, 'a'), 0);
  ASSERT_EQ(keyboard.injectedAt.size(), 200u);
  ExpectWholeGaps(keyboard.injectedAt);
  // 100 keys of a 1 ms press and a 5 ms pause after the release: 600 ms nominal. Adding the
  // 0.3 ms of each of the 200 events to every pause would make it 660 ms.
  EXPECT_GE(clock.now, 600000);
  EXPECT_LE(clock.now, 601000);
}

TEST(KeyPacing, ASlowEventIsNotFollowedByAHurriedBurst) {
  MicrosecondClock clock;
  SimKeyboard simKeyboard(clock);
  SlowInjectionKeyboard keyboard(clock, simKeyboard);
  keyboard.slowInjection = 10;  // the sixth key's press
  keyboard.slowCost = 50000;
  KeySender sender(keyboard, clock);
  sender.SendKeys("abcdefghij", 0);
  ASSERT_EQ(keyboard.injectedAt.size(), 20u);
  ExpectWholeGaps(keyboard.injectedAt);
}

}  // namespace
}  // namespace tavrix
