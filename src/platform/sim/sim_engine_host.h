#pragma once
// Host services for tests: an empty message queue (or a pending quit), a clock that moves only
// when told or slept on, and reports kept in a list.

#include <string>
#include <vector>

#include "platform/engine_host.h"

namespace tavrix {

class SimMessagePump final : public MessagePump {
 public:
  bool PumpMessages() override {
    if (!quitPending) return true;
    quitPending = false;
    return false;
  }
  bool quitPending = false;
};

class SimClock final : public Clock {
 public:
  uint32_t Milliseconds() override { return now; }
  void Sleep(uint32_t milliseconds) override { now += milliseconds; }
  void PreciseSleep(int32_t milliseconds) override {
    if (milliseconds > 0) now += static_cast<uint32_t>(milliseconds);
  }
  void SleepUntilCounter(int64_t ticks) override {
    if (ticks > static_cast<int64_t>(now) * 1000) now = static_cast<uint32_t>((ticks + 999) / 1000);
  }
  // The counter ticks in microseconds of the simulated time.
  bool HighResolutionCounter(int64_t& ticks, int64_t& ticksPerSecond) override {
    ticks = static_cast<int64_t>(now) * 1000;
    ticksPerSecond = 1000000;
    return counterAvailable;
  }
  uint32_t now = 0;
  bool counterAvailable = true;
};

class SimReportDisplay final : public ReportDisplay {
 public:
  void ShowError(std::string_view caption, std::string_view text) override {
    reports.push_back(std::string(caption) + "|" + std::string(text));
  }
  std::vector<std::string> reports;  // "caption|text"
};

}  // namespace tavrix
