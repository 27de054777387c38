#pragma once
// Keyboard input through the Win32 API: SendInput, PostMessageA, the thread's key state and
// layout, AttachThreadInput.

#include "platform/keyboard_input.h"

namespace tavrix {

class Win32KeyboardInput final : public KeyboardInput {
 public:
  int KeyScan(char character) const override;
  uint16_t ScanCode(uint8_t virtualKey) const override;
  std::string LayoutName() const override;

  void Inject(const KeyInjection& key) override;
  void InjectBatch(std::span<const KeyInjection> keys) override;
  void PostKeyMessage(WindowId window, uint32_t message, uint32_t virtualKey,
                      uint32_t lParam) override;

  bool IsToggled(uint8_t virtualKey) const override;
  bool IsDown(uint8_t virtualKey) const override;
  KeyStates ReadKeyStates(std::span<const uint8_t> virtualKeys) const override;
  void ClearThreadKeyState(std::span<const uint8_t> virtualKeys) override;

  WindowId ForegroundWindow() const override;
  WindowId ParentWindow(WindowId window) const override;
  void Activate(WindowId window) override;
  uint32_t CurrentThread() const override;
  uint32_t WindowThread(WindowId window) const override;
  void AttachThreadInput(uint32_t thread, uint32_t toThread, bool attach) override;
};

}  // namespace tavrix
