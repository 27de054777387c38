#pragma once
// The engine's host services on Windows.

#include "platform/engine_host.h"

namespace tavrix {

// Looks at the thread's queue at most once per clock tick: under Wine every look is a round
// trip to the window server, far dearer than running a script line, and a tick's delay is
// not noticeable in the window, the hotkeys or the quit request.
class Win32MessagePump final : public MessagePump {
 public:
  bool PumpMessages() override;

 private:
  bool pumped_ = false;
  unsigned long lastPumpTick_ = 0;
};

class Win32Clock final : public Clock {
 public:
  uint32_t Milliseconds() override;
  void Sleep(uint32_t milliseconds) override;
  void PreciseSleep(int32_t milliseconds) override;
  void SleepUntilCounter(int64_t ticks) override;
  bool HighResolutionCounter(int64_t& ticks, int64_t& ticksPerSecond) override;
};

// A system-modal error box without owner, captioned with the report's caption.
class MessageBoxReportDisplay final : public ReportDisplay {
 public:
  void ShowError(std::string_view caption, std::string_view text) override;
};

}  // namespace tavrix
