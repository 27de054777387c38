#pragma once
// The functions the run loop runs between lines and during waits: the AdLib function and the
// script's hotkey functions.

#include <array>

#include "engine/script_services.h"

namespace tavrix {

struct ScriptEvents {
  AdLibState adLib;
  std::array<ScriptHotkeySlot, kScriptHotkeySlots> hotkeySlots;
};

}  // namespace tavrix
