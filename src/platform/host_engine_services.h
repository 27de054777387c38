#pragma once
// The running process's own message queue, clock, keyboard, mouse and script hotkeys (one
// implementation per build).

#include "platform/engine_host.h"

namespace tavrix {

MessagePump& HostMessagePump();
Clock& HostClock();
KeyboardInput& HostKeyboardInput();
MouseInput& HostMouseInput();
ScriptHotkeyHost& HostScriptHotkeys();

}  // namespace tavrix
