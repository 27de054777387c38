/*
 * Forwards hotkey registration and global atom management to Win32, registering every hotkey on
 * the window given at construction.
 */
#include "platform/win32/window_hotkeys.h"

namespace tavrix {

uint32_t WindowHotkeys::AddKeyAtom(const std::string& name) {
  // The atom comes back as a 32-bit number; 0 when adding failed.
  return GlobalAddAtomA(name.c_str());
}

void WindowHotkeys::DeleteKeyAtom(uint32_t atom) { GlobalDeleteAtom(static_cast<ATOM>(atom)); }

bool WindowHotkeys::Register(uint32_t id, uint32_t modifiers, int32_t virtualKey) {
  return RegisterHotKey(window_, static_cast<int>(id), modifiers,
                        static_cast<UINT>(virtualKey)) != FALSE;
}

void WindowHotkeys::Unregister(uint32_t id) { UnregisterHotKey(window_, static_cast<int>(id)); }

}  // namespace tavrix
