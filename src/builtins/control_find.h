#pragma once
// Finding a control inside a window that a title and text name, the name a control goes by
// (its class followed by its instance number), and the joining of input threads that every
// control operation is done within.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/window_id.h"

namespace tavrix {

class BuiltinContext;
class WindowSystem;

struct FoundControl {
  WindowId window = 0;   // the window the title and text matched
  WindowId control = 0;  // the control in it, or the window itself
};

// The control of `window` named by `control`: the window itself when the name is empty; else
// the descendant whose class name followed by its instance number (counting, from 1, the
// descendants of that class in enumeration order) is the name; else, when no class and
// number fit, the first descendant whose caption is exactly the name. 0 when none.
WindowId FindControlIn(const WindowSystem& windows, WindowId window, std::string_view control);

// Matches the window with the engine's window search, then the control in it. False when
// either is not found.
bool FindControl(BuiltinContext& context, std::string_view title, std::string_view text,
                 std::string_view control, FoundControl& found);

// The name of a descendant of `window` as FindControlIn takes it, for example "Edit2"; empty
// when `control` is no descendant of `window`.
std::string ControlName(const WindowSystem& windows, WindowId window, WindowId control);

// The calling thread's input joined to the thread of a window for the life of this object,
// when the window answers in time and belongs to another thread.
class InputAttachment {
 public:
  InputAttachment(WindowSystem& windows, WindowId window);
  ~InputAttachment();
  InputAttachment(const InputAttachment&) = delete;
  InputAttachment& operator=(const InputAttachment&) = delete;

 private:
  WindowSystem& windows_;
  uint32_t ownThread_ = 0;
  uint32_t windowThread_ = 0;
  bool attached_ = false;
};

}  // namespace tavrix
