#pragma once
// The running process's own message queue, clock, keyboard and script hotkeys (one
// implementation per build).

#include "platform/engine_host.h"

namespace tavrix {

MessagePump& HostMessagePump();
Clock& HostClock();
KeyboardInput& HostKeyboardInput();
ScriptHotkeyHost& HostScriptHotkeys();

}  // namespace tavrix
