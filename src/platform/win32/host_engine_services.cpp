/*
 * Hands out the engine's Win32 services, each a function-local static created on first use and
 * returned by reference. Every later caller gets that same instance, so the program shares one
 * message pump, clock, keyboard, mouse and hotkey host.
 */
#include "platform/host_engine_services.h"

#include "platform/win32/engine_host_win32.h"
#include "platform/win32/keyboard_input_win32.h"
#include "platform/win32/mouse_input_win32.h"
#include "platform/win32/script_hotkey_host_win32.h"

namespace tavrix {

MessagePump& HostMessagePump() {
  static Win32MessagePump pump;
  return pump;
}

Clock& HostClock() {
  static Win32Clock clock;
  return clock;
}

KeyboardInput& HostKeyboardInput() {
  static Win32KeyboardInput keyboard;
  return keyboard;
}

MouseInput& HostMouseInput() {
  static Win32MouseInput mouse;
  return mouse;
}

ScriptHotkeyHost& HostScriptHotkeys() {
  static Win32ScriptHotkeyHost hotkeys;
  return hotkeys;
}

}  // namespace tavrix
