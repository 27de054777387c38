// How a send reaches the system: the injected events go in batches, each handed over before a
// pause and before any look at the system; where no other thread shares the key state, a send
// reads it once and follows it through its own events, with exactly the events that reading it
// before every key gives.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "key_events.h"
#include "keyboard/key_sender.h"
#include "platform/sim/forwarding_keyboard.h"
#include "platform/sim/sim_engine_host.h"
#include "platform/sim/sim_keyboard.h"

namespace tavrix {
namespace {

void AddToTrace(std::string& trace, const std::string& entry) {
  if (!trace.empty()) trace += ' ';
  trace += entry;
}

// The sim clock, noting every pause in the trace.
class TracingClock final : public Clock {
 public:
  TracingClock(SimClock& clock, std::string& trace) : clock_(clock), trace_(trace) {}

  uint32_t Milliseconds() override { return clock_.Milliseconds(); }
  void Sleep(uint32_t milliseconds) override {
    AddToTrace(trace_, "pause");
    clock_.Sleep(milliseconds);
  }
  void PreciseSleep(int32_t milliseconds) override {
    AddToTrace(trace_, "pause");
    clock_.PreciseSleep(milliseconds);
  }
  void SleepUntilCounter(int64_t ticks) override {
    AddToTrace(trace_, "pause");
    clock_.SleepUntilCounter(ticks);
  }
  bool HighResolutionCounter(int64_t& ticks, int64_t& ticksPerSecond) override {
    return clock_.HighResolutionCounter(ticks, ticksPerSecond);
  }

 private:
  SimClock& clock_;
  std::string& trace_;
};

// The sim keyboard, noting in the trace each batch of injected events ("[dA uA]"), each read
// of the key state, each change of the thread's key state and each posted message.
class TracingKeyboard final : public ForwardingKeyboard {
 public:
  TracingKeyboard(SimKeyboard& keyboard, std::string& trace)
      : ForwardingKeyboard(keyboard), trace_(trace) {}

  void Inject(const KeyInjection& key) override { InjectBatch({&key, 1}); }
  void InjectBatch(std::span<const KeyInjection> keys) override {
    std::string batch = "[";
    for (const KeyInjection& key : keys) {
      if (batch.size() > 1) batch += ' ';
      batch += key.release ? 'u' : 'd';
      batch += KeyLabel(key.virtualKey);
    }
    AddToTrace(trace_, batch + "]");
    batchSizes.push_back(keys.size());
    ForwardingKeyboard::InjectBatch(keys);
  }
  void PostKeyMessage(WindowId window, uint32_t message, uint32_t virtualKey,
                      uint32_t lParam) override {
    AddToTrace(trace_, "post");
    ForwardingKeyboard::PostKeyMessage(window, message, virtualKey, lParam);
  }
  bool IsToggled(uint8_t virtualKey) const override {
    Read();
    return ForwardingKeyboard::IsToggled(virtualKey);
  }
  bool IsDown(uint8_t virtualKey) const override {
    Read();
    return ForwardingKeyboard::IsDown(virtualKey);
  }
  KeyStates ReadKeyStates(std::span<const uint8_t> virtualKeys) const override {
    Read();
    return ForwardingKeyboard::ReadKeyStates(virtualKeys);
  }
  void ClearThreadKeyState(std::span<const uint8_t> virtualKeys) override {
    AddToTrace(trace_, "clear");
    ForwardingKeyboard::ClearThreadKeyState(virtualKeys);
  }

  mutable int reads = 0;
  std::vector<size_t> batchSizes;

 private:
  void Read() const {
    ++reads;
    AddToTrace(trace_, "read");
  }

  std::string& trace_;
};

struct TracedSender {
  std::string trace;
  SimClock simClock;
  TracingClock clock{simClock, trace};
  SimKeyboard simKeyboard{simClock};
  TracingKeyboard keyboard{simKeyboard, trace};
  KeySender sender{keyboard, clock};

  explicit TracedSender(KeySendSettings settings) { sender.SetSettings(settings); }
};

constexpr KeySendSettings kNoDelays = {-1, -1, true, false};
constexpr KeySendSettings kNoDelaysAttached = {-1, -1, true, true};

TEST(KeySendBatches, EventsGoTogetherUntilAPauseOrALookAtTheSystem) {
  struct Case {
    KeySendSettings settings;
    const char* text;
    WindowId target;
    const char* trace;
  };
  const Case cases[] = {
      {kNoDelays, "aB", 0, "read [dA uA d16 dB uB u16]"},
      {{5, 1, true, false}, "aB", 0,
       "read [dA] pause [uA] pause [d16] pause [dB] pause [uB] pause [u16] pause"},
      // A zero delay is a yield, and a pause all the same.
      {{0, -1, true, false}, "ab", 0, "read [dA uA] pause [dB uB] pause"},
      // Joined to the foreground thread, every key reads the four modifiers first.
      {kNoDelaysAttached, "aB", 0,
       "read read read read read [dA uA] read read read read [d16 dB uB u16] read"},
      // Toggle keys are injected even with a target; its messages are posted after them.
      {kNoDelays, "{NUMLOCK}a", 5, "read clear [d144 u144] clear post post read"},
  };
  for (const Case& c : cases) {
    TracedSender traced(c.settings);
    traced.sender.SendKeys(c.text, c.target);
    EXPECT_EQ(traced.trace, c.trace) << c.text;
  }
}

TEST(KeySendBatches, ALongSendReachesTheSystemAsItGoes) {
  TracedSender traced(kNoDelays);
  traced.sender.SendKeys(std::string(100, 'a'), 0);
  EXPECT_EQ(traced.keyboard.batchSizes,
            (std::vector<size_t>{KeyEventBatch::kMostHeld, KeyEventBatch::kMostHeld,
                                 KeyEventBatch::kMostHeld, 200 - 3 * KeyEventBatch::kMostHeld}));
  EXPECT_EQ(traced.simKeyboard.events.size(), 200u);
}

TEST(KeySendBatches, CallsFromOutsideASendHandOverTheirEventsBeforeReturning) {
  TracedSender traced(kNoDelays);
  traced.sender.PressKey('A');
  traced.sender.KeyEventDown(112);
  traced.sender.SendChar('b', 2);
  traced.sender.SetToggle(144, true);
  traced.sender.ReleaseHeldKeys();
  EXPECT_EQ(traced.trace, "[dA uA] [d112] read [dB uB dB uB] read [d144 u144] [u112]");
}

// The same send with the key state read once and followed, and with it read before every key
// (joined to the foreground thread, which the sim leaves without a thread to join), from
// keyboards where the user holds modifiers or lock keys are on.
TEST(KeySendBatches, FollowingTheKeyStateSendsWhatReadingItBeforeEveryKeySends) {
  struct Start {
    const char* name;
    std::vector<uint8_t> down;
    std::vector<uint8_t> toggled;
  };
  const Start starts[] = {
      {"quiet", {}, {}},
      {"CapsLock and NumLock on", {}, {20, 144}},
      {"user holds Ctrl and Shift", {16, 17}, {}},
      {"user holds Alt and left Win", {18, 91}, {}},
      {"user holds CapsLock", {20}, {20}},
      {"user holds left Ctrl", {162}, {}},
  };
  struct Send {
    const char* text;
    bool raw;
  };
  const Send sends[] = {
      {"plain text", false},
      {"Hello, World! 2+2=4", true},
      {"^a+b!c#d^+!#e", false},
      {"{ENTER 3}{LEFT 2}{a 3}{F1 down}{F1 up}", false},
      {"{CTRLDOWN}ab{CTRLUP}c{SHIFTDOWN}x{SHIFTUP}y", false},
      {"{ALTDOWN}{ASC 65}{ALTUP}{ALT}q{LWINDOWN}r{LWINUP}", false},
      {"\xE4\x80\xC0", false},
      {"{CAPSLOCK on}ab{CAPSLOCK off}cd{CAPSLOCK}e", false},
      {"{NUMLOCK off}1{NUMLOCK on}2{SCROLLLOCK}{SCROLLLOCK on}", false},
      {"{LCTRL down}a{LCTRL up}b{RSHIFT down}c{SHIFTUP}d{RSHIFT up}", false},
      {"{SHIFTDOWN}{LSHIFT down}e{LSHIFT up}f{SHIFTUP}g", false},
      {"{F1 on}{F1 on}{F1 off}{CAPSLOCK down}{CAPSLOCK on}{CAPSLOCK up}", false},
  };
  for (const Start& start : starts) {
    for (const Send& send : sends) {
      std::string sent[2];
      for (const bool attached : {false, true}) {
        TracedSender traced(attached ? kNoDelaysAttached : kNoDelays);
        for (const uint8_t key : start.down) traced.simKeyboard.down[key] = true;
        for (const uint8_t key : start.toggled) traced.simKeyboard.toggled[key] = true;
        if (send.raw) {
          traced.sender.SendKeysRaw(send.text, 0);
        } else {
          traced.sender.SendKeys(send.text, 0);
        }
        sent[attached] = DescribeKeyEvents(traced.simKeyboard.events);
      }
      EXPECT_EQ(sent[0], sent[1]) << send.text << " from a keyboard where " << start.name;
    }
  }
}

TEST(KeySendBatches, ASendReadsTheKeyStateOnceWhereNothingElseChangesIt) {
  struct Case {
    const char* text;
    KeySendSettings settings;
    int reads;
  };
  const Case cases[] = {
      {"plain text with Capitals, digits 123 and !@#$%", kNoDelays, 1},
      {"^a+b!c#d{ENTER 3}{CTRLDOWN}ab{CTRLUP}{ALTDOWN}{ASC 65}{ALTUP}\xE4", kNoDelays, 1},
      {"{CAPSLOCK on}ab{CAPSLOCK off}{NUMLOCK}{NUMLOCK}", kNoDelays, 1},
      {"with the default delays", {5, 1, true, false}, 1},
      {"without CapsLock mode", {-1, -1, false, false}, 1},
      // A side of a modifier leaves the modifier in doubt: the next key reads again.
      {"{LCTRL down}ab{LCTRL up}c", kNoDelays, 3},
      // F1's toggle bit, which a send does not read at its start, is read when asked about,
      // and again after F1 went down.
      {"{F1 on}{F1 on}", kNoDelays, 3},
      // Joined to another thread: CapsLock before and after, the four modifiers before each key.
      {"abc", kNoDelaysAttached, 1 + 3 * 4 + 1},
  };
  for (const Case& c : cases) {
    TracedSender traced(c.settings);
    traced.sender.SendKeys(c.text, 0);
    EXPECT_EQ(traced.keyboard.reads, c.reads) << c.text;
  }

  // Each send reads afresh: the user may have pressed keys between two sends.
  TracedSender traced(kNoDelays);
  traced.sender.SendKeys("a", 0);
  traced.sender.SendKeysRaw("b", 0);
  EXPECT_EQ(traced.trace, "read [dA uA] read [dB uB]");
}

TEST(KeySendBatches, AModifierTheUserHoldsIsReadAgainAfterTheSenderLetsGoOfIt) {
  TracedSender traced(kNoDelays);
  traced.simKeyboard.down[17] = true;
  traced.sender.SendKeys("ab", 0);
  // Someone else may still hold Ctrl by its other side: "b" reads it again.
  EXPECT_EQ(traced.trace, "read [u17 dA uA] read [dB uB]");
}

}  // namespace
}  // namespace tavrix
