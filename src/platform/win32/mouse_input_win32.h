#pragma once
// Mouse input through the Win32 API: SendInput, the cursor position and the cursor shown.

#include "platform/mouse_input.h"

namespace tavrix {

class Win32MouseInput final : public MouseInput {
 public:
  void InjectAbsoluteMove(int32_t x, int32_t y) override;
  void InjectButton(uint32_t flags) override;
  void InjectWheel(int32_t delta) override;
  ScreenPoint PointerPosition() const override;
  ScreenPoint ScreenSize() const override;
  ScreenPoint ForegroundOrigin() const override;
  uintptr_t CurrentCursor() const override;
  uintptr_t SystemCursor(int32_t identifier) const override;
};

}  // namespace tavrix
