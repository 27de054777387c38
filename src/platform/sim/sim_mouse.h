#pragma once
// Mouse input for tests: every injected move, button and wheel event is recorded with the
// simulated time; an absolute move puts the pointer where the system would.

#include <cstdint>
#include <vector>

#include "platform/engine_host.h"
#include "platform/mouse_input.h"

namespace tavrix {

struct SimMouseEvent {
  enum class Kind { Move, Button, Wheel };
  Kind kind = Kind::Move;
  uint32_t time = 0;
  int32_t x = 0;       // Move: absolute coordinates
  int32_t y = 0;
  uint32_t flags = 0;  // Button
  int32_t delta = 0;   // Wheel
};

class SimMouse final : public MouseInput {
 public:
  explicit SimMouse(Clock& clock) : clock_(clock) {}

  void InjectAbsoluteMove(int32_t x, int32_t y) override {
    events.push_back({SimMouseEvent::Kind::Move, clock_.Milliseconds(), x, y, 0, 0});
    pointer = {ToScreen(x, screen.x), ToScreen(y, screen.y)};
  }
  void InjectButton(uint32_t flags) override {
    events.push_back({SimMouseEvent::Kind::Button, clock_.Milliseconds(), 0, 0, flags, 0});
  }
  void InjectWheel(int32_t delta) override {
    events.push_back({SimMouseEvent::Kind::Wheel, clock_.Milliseconds(), 0, 0, 0, delta});
  }
  ScreenPoint PointerPosition() const override { return pointer; }
  ScreenPoint ScreenSize() const override { return screen; }
  ScreenPoint ForegroundOrigin() const override { return foregroundOrigin; }
  // System cursors are their identifiers here.
  uintptr_t CurrentCursor() const override { return cursor; }
  uintptr_t SystemCursor(int32_t identifier) const override {
    return static_cast<uintptr_t>(identifier);
  }

  std::vector<SimMouseEvent> events;
  ScreenPoint pointer;
  ScreenPoint screen{1280, 1024};
  ScreenPoint foregroundOrigin;
  uintptr_t cursor = 0;

 private:
  // The system's mapping of the absolute range onto the screen.
  static int32_t ToScreen(int32_t absolute, int32_t size) {
    const int64_t position = static_cast<int64_t>(absolute) * size / 65536;
    return static_cast<int32_t>(position < size ? position : size - 1);
  }

  Clock& clock_;
};

}  // namespace tavrix
