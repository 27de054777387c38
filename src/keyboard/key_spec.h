#pragma once
// One hotkey specification as HOTKEYSET and the robots' hotkeys write it: modifier characters
// ("!" Alt, "#" Win, "+" Shift, "^" Ctrl), then one character or a key name in angle
// brackets, "^+<F5>".

#include <cstdint>
#include <string_view>

#include "platform/keyboard_layout.h"

namespace tavrix {

struct KeySpec {
  int32_t virtualKey = 0;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool win = false;

  // The system hotkey modifier bits: Alt 1, Ctrl 2, Shift 4, Win 8.
  uint32_t HotkeyModifiers() const {
    return (alt ? 1u : 0u) | (ctrl ? 2u : 0u) | (shift ? 4u : 0u) | (win ? 8u : 0u);
  }
};

// False for a name that is missing, unknown or not a plain key, an unclosed "<", or a text
// without a key after its modifiers.
bool ParseKeySpec(std::string_view text, const KeyboardLayout& layout, KeySpec& spec);

}  // namespace tavrix
