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
  uint32_t now = 0;
};

class SimReportDisplay final : public ReportDisplay {
 public:
  void ShowError(std::string_view caption, std::string_view text) override {
    reports.push_back(std::string(caption) + "|" + std::string(text));
  }
  std::vector<std::string> reports;  // "caption|text"
};

}  // namespace tavrix
