#include "platform/host_engine_services.h"

#include "platform/win32/engine_host_win32.h"

namespace tavrix {

MessagePump& HostMessagePump() {
  static Win32MessagePump pump;
  return pump;
}

Clock& HostClock() {
  static Win32Clock clock;
  return clock;
}

}  // namespace tavrix
