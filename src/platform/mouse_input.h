#pragma once
// Synthetic mouse input and the pointer: absolute moves, button and wheel events injected into
// the system's input stream, the pointer's position and the cursor it shows.

#include <cstdint>

namespace tavrix {

struct ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

class MouseInput {
 public:
  virtual ~MouseInput() = default;
  // A move to a point in the injection interface's absolute range, 0 to 65535 on each axis.
  virtual void InjectAbsoluteMove(int32_t x, int32_t y) = 0;
  // A button event with its flags: left down 0x0002, left up 0x0004, right down 0x0008,
  // right up 0x0010, middle down 0x0020, middle up 0x0040.
  virtual void InjectButton(uint32_t flags) = 0;
  // One wheel turn: 120 away from the user, -120 towards.
  virtual void InjectWheel(int32_t delta) = 0;

  virtual ScreenPoint PointerPosition() const = 0;
  // The size of the desktop window.
  virtual ScreenPoint ScreenSize() const = 0;
  // The top-left corner of the foreground window; (0, 0) when there is none.
  virtual ScreenPoint ForegroundOrigin() const = 0;

  // The cursor shown by the window under the pointer, and the system cursor with an
  // identifier (32512 the arrow ...), as comparable handles.
  virtual uintptr_t CurrentCursor() const = 0;
  virtual uintptr_t SystemCursor(int32_t identifier) const = 0;
};

}  // namespace tavrix
