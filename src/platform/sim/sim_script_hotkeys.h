#pragma once
// Script hotkeys for tests: registrations are recorded, a test presses a slot's key, and the
// system's refusal of a key can be staged.

#include <cstdint>
#include <map>
#include <utility>

#include "platform/script_hotkey_host.h"

namespace tavrix {

class SimScriptHotkeys final : public ScriptHotkeyHost {
 public:
  bool Register(int32_t slot, uint32_t modifiers, int32_t virtualKey) override {
    if (refuseRegistration) return false;
    registered[slot] = {modifiers, virtualKey};
    return true;
  }
  void Unregister(int32_t slot) override { registered.erase(slot); }

  // Presses the key registered under `slot`; false when none is.
  bool Press(int32_t slot) { return registered.count(slot) != 0 && pressed.Push(slot); }

  std::map<int32_t, std::pair<uint32_t, int32_t>> registered;  // slot: modifiers, virtual key
  bool refuseRegistration = false;
  ScriptHotkeyQueue& pressed = pressed_;  // a test may push presses of its own
};

}  // namespace tavrix
