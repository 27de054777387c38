#pragma once
// What a key capture field shows when a key is pressed in it: the key's name, or in hotkey
// mode the held modifiers' prefix ("Ctrl + Shift + ") and the name, "None" for a key that
// cannot be a hotkey.

#include <cstdint>
#include <string>

namespace tavrix {

struct HeldModifiers {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
};

std::string CapturedKeyText(uint32_t virtualKey, bool hotkeyMode, HeldModifiers held);

}  // namespace tavrix
