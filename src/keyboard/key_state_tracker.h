#pragma once
// The key state as a send that shares it with no other thread knows it: read from the system
// when first asked about, then followed through the events the sender injects, so that a long
// send looks at the system once instead of before every key. Where the sender's own events
// leave a key in doubt, the key is read again at the next question about it: a key let go of
// that was already down when read (someone else may hold it too), the sides of a modifier and
// the modifier itself when either is pressed (the system picks a side by rules of its own), and
// the toggle bit of a key other than CapsLock, NumLock and ScrollLock (systems differ on it).

#include <bitset>
#include <cstdint>

#include "platform/keyboard_input.h"

namespace tavrix {

class KeyStateTracker {
 public:
  // As the keyboard's IsDown and IsToggled would answer.
  bool IsDown(const KeyboardInput& keyboard, uint8_t virtualKey);
  bool IsToggled(const KeyboardInput& keyboard, uint8_t virtualKey);

  // Follows an event that the sender injected.
  void Injected(const KeyInjection& key);
  // The next question reads the system again.
  void Forget();

 private:
  // Reads the keys whose state is not known: the modifiers and lock keys a send asks about,
  // and `virtualKey`.
  void Read(const KeyboardInput& keyboard, uint8_t virtualKey);
  void FollowToggle(uint8_t virtualKey);
  void FollowDown(uint8_t virtualKey, bool release);
  void ForgetModifierSides(uint8_t virtualKey, bool release);
  void ForgetDown(uint8_t virtualKey);

  std::bitset<256> downKnown_;
  std::bitset<256> down_;
  // Up when read, and down since then by this sender's own press.
  std::bitset<256> pressedHere_;
  std::bitset<256> toggleKnown_;
  std::bitset<256> toggled_;
};

}  // namespace tavrix
