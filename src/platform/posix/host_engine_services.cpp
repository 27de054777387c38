/*
 * Provides the engine's host services for a native process without a desktop. The clock is real
 * and built on the steady clock. The message pump, keyboard, mouse and hotkey services do nothing
 * or report nothing. Each Host accessor returns one function-local static, created on its first
 * call. The tick count from HighResolutionCounter and the deadline taken by SleepUntilCounter use
 * the same scale, the steady clock's raw duration count, so a deadline computed from one can be
 * passed straight to the other.
 */
#include "platform/host_engine_services.h"

#include <chrono>
#include <thread>

#include "platform/us_keyboard_layout.h"

namespace tavrix {
namespace {

// A native process has no window messages to dispatch.
class NoMessagePump final : public MessagePump {
 public:
  // Always reports success, because there is nothing to dispatch.
  bool PumpMessages() override { return true; }
};

class SteadyClock final : public Clock {
 public:
  // The millisecond count is cut to 32 bits, so it wraps after about 49.7 days. Differences taken
  // in unsigned arithmetic stay correct across a wrap.
  uint32_t Milliseconds() override {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
  }
  void Sleep(uint32_t milliseconds) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
  void PreciseSleep(int32_t milliseconds) override {
    // A negative pause does nothing, and a zero pause gives up the time slice once.
    if (milliseconds < 0) return;
    if (milliseconds == 0) return std::this_thread::yield();
    // The system sleep is exact enough here; short pauses are still yielded out to the end.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // A 25 ms pause sleeps to the deadline, and the loop below only covers an early wake. A 5 ms
    // pause skips the sleep and yields for the whole time.
    if (milliseconds >= kSleepResolution) std::this_thread::sleep_until(end);
    while (std::chrono::steady_clock::now() < end) std::this_thread::yield();
  }
  void SleepUntilCounter(int64_t ticks) override {
    // ticks is read as a raw steady_clock count since its epoch, the same scale
    // HighResolutionCounter reports.
    const std::chrono::steady_clock::time_point end{std::chrono::steady_clock::duration(ticks)};
    // Only a wait of 10 ms or more goes to sleep_until. A past deadline falls through the yield
    // loop at once.
    if (end - std::chrono::steady_clock::now() >= std::chrono::milliseconds(kSleepResolution)) {
      std::this_thread::sleep_until(end);
    }
    while (std::chrono::steady_clock::now() < end) std::this_thread::yield();
  }
  bool HighResolutionCounter(int64_t& ticks, int64_t& ticksPerSecond) override {
    ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // Ticks per second come from the period ratio: a period of 1/1000000000 gives 1000000000.
    // Integer division would drop a fraction if num did not divide den.
    ticksPerSecond = std::chrono::steady_clock::period::den / std::chrono::steady_clock::period::num;
    return true;
  }

 private:
  // Pauses shorter than this many milliseconds spin with yields instead of calling the system
  // sleep.
  static constexpr int32_t kSleepResolution = 10;
};

// A native process has no desktop to type into: the layout answers as a United States one and
// key events go nowhere.
class NoKeyboardInput final : public KeyboardInput {
 public:
  // Character lookups go to the UsKeyboardLayout. Apart from LayoutName, every other call does
  // nothing or answers zero or false.
  int KeyScan(char character) const override { return layout_.KeyScan(character); }
  uint16_t ScanCode(uint8_t) const override { return 0; }
  std::string LayoutName() const override { return "00000409"; }
  void Inject(const KeyInjection&) override {}
  void PostKeyMessage(WindowId, uint32_t, uint32_t, uint32_t) override {}
  bool IsToggled(uint8_t) const override { return false; }
  bool IsDown(uint8_t) const override { return false; }
  void ClearThreadKeyState(std::span<const uint8_t>) override {}
  WindowId ForegroundWindow() const override { return 0; }
  WindowId ParentWindow(WindowId) const override { return 0; }
  void Activate(WindowId) override {}
  uint32_t CurrentThread() const override { return 0; }
  uint32_t WindowThread(WindowId) const override { return 0; }
  void AttachThreadInput(uint32_t, uint32_t, bool) override {}

 private:
  UsKeyboardLayout layout_;
};

// Nor a pointer: it rests at the top-left corner of an empty screen.
class NoMouseInput final : public MouseInput {
 public:
  void InjectAbsoluteMove(int32_t, int32_t) override {}
  void InjectButton(uint32_t) override {}
  void InjectWheel(int32_t) override {}
  ScreenPoint PointerPosition() const override { return {}; }
  ScreenPoint ScreenSize() const override { return {}; }
  ScreenPoint ForegroundOrigin() const override { return {}; }
  uintptr_t CurrentCursor() const override { return 0; }
  uintptr_t SystemCursor(int32_t) const override { return 0; }
};

// A native process has no system-wide hotkeys to register.
class NoScriptHotkeys final : public ScriptHotkeyHost {
 public:
  // Registration is refused, so no id is ever held and Unregister has nothing to release.
  bool Register(int32_t, uint32_t, int32_t) override { return false; }
  void Unregister(int32_t) override {}
};

}  // namespace

MessagePump& HostMessagePump() {
  static NoMessagePump pump;
  return pump;
}

Clock& HostClock() {
  static SteadyClock clock;
  return clock;
}

KeyboardInput& HostKeyboardInput() {
  static NoKeyboardInput keyboard;
  return keyboard;
}

MouseInput& HostMouseInput() {
  static NoMouseInput mouse;
  return mouse;
}

ScriptHotkeyHost& HostScriptHotkeys() {
  static NoScriptHotkeys hotkeys;
  return hotkeys;
}

}  // namespace tavrix
