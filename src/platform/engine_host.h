#pragma once
// What the script engine needs from the system while it runs: the thread's message queue, a
// millisecond clock with sleeping, a place to show error reports, the environment, the facts
// that macros read, the keyboard (its layout, key state and injection), the mouse, the system
// hotkeys that scripts set, the registry, the processes, the desktop's windows and what
// particular kinds of controls answer, the screen's pixels and the windows that scripts show.

#include <cstdint>
#include <string_view>

#include "platform/control_system.h"
#include "platform/environment.h"
#include "platform/keyboard_input.h"
#include "platform/mouse_input.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/screen_pixels.h"
#include "platform/script_hotkey_host.h"
#include "platform/script_windows.h"
#include "platform/system_info.h"
#include "platform/window_system.h"

namespace tavrix {

class MessagePump {
 public:
  virtual ~MessagePump() = default;
  // Dispatches every message waiting in the calling thread's queue. False when a quit message
  // was taken (the program is closing); pumping stops there.
  virtual bool PumpMessages() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint32_t Milliseconds() = 0;  // wraps around like the system's tick count
  virtual void Sleep(uint32_t milliseconds) = 0;
  // A pause exact to the millisecond: below the system sleep's resolution it yields in a loop
  // on the high-resolution counter. A negative value returns at once; 0 yields once.
  virtual void PreciseSleep(int32_t milliseconds) = 0;
  // Waits until the high-resolution counter reads `ticks` or later, yielding out what is below
  // the system sleep's resolution. Only for a clock whose counter is available.
  virtual void SleepUntilCounter(int64_t ticks) = 0;
  // The high-resolution counter's value and its ticks per second; false when there is none.
  virtual bool HighResolutionCounter(int64_t& ticks, int64_t& ticksPerSecond) = 0;
};

class ReportDisplay {
 public:
  virtual ~ReportDisplay() = default;
  // Shows an error report and returns once the user has dismissed it.
  virtual void ShowError(std::string_view caption, std::string_view text) = 0;
};

// The services handed to the engine when it is made; they outlive it. Only the programs'
// composition roots choose the system's own; tests hand in simulated ones.
struct EngineHost {
  MessagePump& messages;
  Clock& clock;
  ReportDisplay& reports;
  const Environment& environment;
  const SystemInfo& system;
  KeyboardInput& keyboard;
  MouseInput& mouse;
  ScriptHotkeyHost& hotkeys;
  Registry& registry;
  Processes& processes;
  // The screen's pixels and the windows that scripts show (message boxes, tooltips, splash and
  // progress windows).
  ScreenPixels& screen;
  ScriptWindows& scriptWindows;
  WindowSystem& windows;
  ControlSystem& controls;
};

}  // namespace tavrix
