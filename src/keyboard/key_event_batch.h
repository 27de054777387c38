#pragma once
// Keyboard input that holds injected key events back and hands them to the system together, in
// one call: where no pause comes between events, a run of them costs one trip into the system
// instead of one each. Every other call that looks at or changes the system's state lets the
// held events go first, so that it sees them and their order against it never changes; only
// the layout's answers come without that.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/keyboard_input.h"

namespace tavrix {

class KeyEventBatch final : public KeyboardInput {
 public:
  // At most this many events are held: a long send reaches the system as it goes, and a stop
  // request between two keys is never far behind the keys already handed over.
  static constexpr size_t kMostHeld = 64;

  explicit KeyEventBatch(KeyboardInput& keyboard) : keyboard_(keyboard) {}

  // Hands the held events to the system.
  void Flush() { FlushHeld(); }

  int KeyScan(char character) const override { return keyboard_.KeyScan(character); }
  uint16_t ScanCode(uint8_t virtualKey) const override { return keyboard_.ScanCode(virtualKey); }
  std::string LayoutName() const override { return keyboard_.LayoutName(); }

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

 private:
  // Const, so that the reads, which must flush first, stay const: what a flush changes, the
  // moment the held events arrive, is nothing a caller of a read can see.
  void FlushHeld() const;

  KeyboardInput& keyboard_;
  mutable std::vector<KeyInjection> held_;
};

}  // namespace tavrix
