#include "platform/host_engine_services.h"

#include <chrono>
#include <thread>

namespace tavrix {
namespace {

// A native process has no window messages to dispatch.
class NoMessagePump final : public MessagePump {
 public:
  bool PumpMessages() override { return true; }
};

class SteadyClock final : public Clock {
 public:
  uint32_t Milliseconds() override {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
  }
  void Sleep(uint32_t milliseconds) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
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

}  // namespace tavrix
