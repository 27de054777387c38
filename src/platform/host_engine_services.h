#pragma once
// The running process's own message queue and clock (one implementation per build).

#include "platform/engine_host.h"

namespace tavrix {

MessagePump& HostMessagePump();
Clock& HostClock();

}  // namespace tavrix
