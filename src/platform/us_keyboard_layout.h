#pragma once
// The United States keyboard layout for builds without a system layout to ask (the native
// build and the tests): which key, with which shift state, types each ASCII character.

#include "platform/keyboard_layout.h"

namespace tavrix {

class UsKeyboardLayout final : public KeyboardLayout {
 public:
  int KeyScan(char character) const override;
};

}  // namespace tavrix
