#pragma once
// Characters 0x80 to 0xFF that the layout may have no key for: each is typed either as a dead
// key followed by a base letter, or as its Alt+numpad code in the OEM code page.

#include <array>
#include <cstdint>

#include "platform/keyboard_input.h"

namespace tavrix {

struct HighCharRecipe {
  bool composed = false;
  char deadKey = ' ';    // composed: the accent to type first, a space when there is none
  char baseLetter = ' ';  // composed: the letter typed after it
  uint8_t altCode = 0;    // otherwise: the Alt+numpad code
};

// The accents usable as dead keys on the active layout; a space marks one that is not.
class DeadKeyTable {
 public:
  // Keeps the accents the layout has a key for; English layouts ("...09") keep none, and
  // German ones ("...07") type the tilde directly rather than as a dead key.
  void Reset(const KeyboardInput& layout);
  char operator[](size_t index) const { return entries_[index]; }

 private:
  std::array<char, 8> entries_{};
};

HighCharRecipe HighCharFor(unsigned char character, const DeadKeyTable& deadKeys);

}  // namespace tavrix
