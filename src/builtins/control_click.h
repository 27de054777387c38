#pragma once
// Clicks posted to a control as mouse messages at its middle, without moving the pointer.

#include <cstdint>
#include <string>

#include "platform/window_id.h"

namespace tavrix {

class BuiltinContext;

enum class ControlButton { Left, Right, Middle };

// "RIGHT" and "MIDDLE" in any letter case; anything else is the left button.
ControlButton ControlButtonNamed(const std::string& name);

// Makes `window` the active window of its thread, then posts `clicks` presses and releases of
// the button to the middle of `control`, pausing MouseClickDelay after each. The caller has
// joined the window's input thread.
void PostControlClicks(BuiltinContext& context, WindowId window, WindowId control,
                       ControlButton button, int32_t clicks);

}  // namespace tavrix
