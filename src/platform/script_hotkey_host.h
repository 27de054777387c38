#pragma once
// The system hotkeys that scripts register with HOTKEYSET: registration under a slot number
// (0 to 63), and the slots whose keys were pressed, in order, for the run loop to service.

#include <cstdint>

#include "platform/script_hotkey_queue.h"

namespace tavrix {

class ScriptHotkeyHost {
 public:
  virtual ~ScriptHotkeyHost() = default;
  // `modifiers`: Alt 1, Ctrl 2, Shift 4, Win 8. False when the system refuses the key (for
  // example because another program holds it) or has no global hotkeys.
  virtual bool Register(int32_t slot, uint32_t modifiers, int32_t virtualKey) = 0;
  virtual void Unregister(int32_t slot) = 0;
  // The next pressed slot, oldest first; false when none is waiting. Called between every two
  // lines, so it reads the queue without a virtual call.
  bool NextPressed(int32_t& slot) { return pressed_.Pop(slot); }

 protected:
  // Filled by the implementation, from whichever thread learns of the presses.
  ScriptHotkeyQueue pressed_;
};

}  // namespace tavrix
