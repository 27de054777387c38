#pragma once
// The running process's own message queue, clock, keyboard layout and script hotkeys (one
// implementation per build).

#include "platform/engine_host.h"

namespace tavrix {

MessagePump& HostMessagePump();
Clock& HostClock();
const KeyboardLayout& HostKeyboardLayout();
ScriptHotkeyHost& HostScriptHotkeys();

}  // namespace tavrix
