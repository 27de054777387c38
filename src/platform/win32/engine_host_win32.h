#pragma once
// The engine's host services on Windows.

#include "platform/engine_host.h"

namespace tavrix {

class Win32MessagePump final : public MessagePump {
 public:
  bool PumpMessages() override;
};

class Win32Clock final : public Clock {
 public:
  uint32_t Milliseconds() override;
  void Sleep(uint32_t milliseconds) override;
};

// A system-modal error box without owner, captioned with the report's caption.
class MessageBoxReportDisplay final : public ReportDisplay {
 public:
  void ShowError(std::string_view caption, std::string_view text) override;
};

}  // namespace tavrix
