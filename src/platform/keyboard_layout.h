#pragma once
// The active keyboard layout's answer to "which key types this character?".

namespace tavrix {

class KeyboardLayout {
 public:
  virtual ~KeyboardLayout() = default;
  // The virtual key in the low byte and the shift state in the next bits (0x100 Shift,
  // 0x200 Ctrl, 0x400 Alt); -1 when no key of the layout types the character.
  virtual int KeyScan(char character) const = 0;
};

}  // namespace tavrix
