/*
 * Wraps another KeyboardInput and passes each call through unchanged, so a subclass overrides only
 * the calls it wants to watch or delay and inherits forwarding for the rest. The wrapped keyboard
 * is held by reference and must outlive the wrapper. No state is kept here, so queries such as
 * IsDown and ForegroundWindow answer from the wrapped keyboard.
 */
#pragma once
// Keyboard input that passes every call on to another keyboard: the base of test keyboards
// that watch or slow the events a sender injects and leave the rest to the sim keyboard.

#include <cstdint>
#include <span>
#include <string>

#include "platform/keyboard_input.h"

namespace tavrix {

class ForwardingKeyboard : public KeyboardInput {
 public:
  explicit ForwardingKeyboard(KeyboardInput& keyboard) : keyboard_(keyboard) {}

  int KeyScan(char character) const override { return keyboard_.KeyScan(character); }
  uint16_t ScanCode(uint8_t virtualKey) const override { return keyboard_.ScanCode(virtualKey); }
  std::string LayoutName() const override { return keyboard_.LayoutName(); }

  // Overriding Inject does not reroute batches: InjectBatch hands the whole span to the wrapped
  // keyboard's InjectBatch in one call, so a subclass that watches single keys must override both.
  void Inject(const KeyInjection& key) override { keyboard_.Inject(key); }
  void InjectBatch(std::span<const KeyInjection> keys) override { keyboard_.InjectBatch(keys); }
  void PostKeyMessage(WindowId window, uint32_t message, uint32_t virtualKey,
                      uint32_t lParam) override {
    keyboard_.PostKeyMessage(window, message, virtualKey, lParam);
  }

  bool IsToggled(uint8_t virtualKey) const override { return keyboard_.IsToggled(virtualKey); }
  bool IsDown(uint8_t virtualKey) const override { return keyboard_.IsDown(virtualKey); }
  KeyStates ReadKeyStates(std::span<const uint8_t> virtualKeys) const override {
    return keyboard_.ReadKeyStates(virtualKeys);
  }
  void ClearThreadKeyState(std::span<const uint8_t> virtualKeys) override {
    keyboard_.ClearThreadKeyState(virtualKeys);
  }

  WindowId ForegroundWindow() const override { return keyboard_.ForegroundWindow(); }
  WindowId ParentWindow(WindowId window) const override { return keyboard_.ParentWindow(window); }
  void Activate(WindowId window) override { keyboard_.Activate(window); }
  uint32_t CurrentThread() const override { return keyboard_.CurrentThread(); }
  uint32_t WindowThread(WindowId window) const override { return keyboard_.WindowThread(window); }
  void AttachThreadInput(uint32_t thread, uint32_t toThread, bool attach) override {
    keyboard_.AttachThreadInput(thread, toThread, attach);
  }

 private:
  // Referenced, not owned.
  KeyboardInput& keyboard_;
};

}  // namespace tavrix
