#pragma once
// Keyboard input for tests: every injected or posted key event, thread attachment and
// activation is recorded with the simulated time; layout questions are answered from the table
// of a United States or a German layout; the key state follows the injected events.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine_host.h"
#include "platform/keyboard_input.h"

namespace tavrix {

enum class SimLayout { UnitedStates, German };

struct SimKeyEvent {
  enum class Kind { Injected, Posted, Attached, Detached, Activated };
  Kind kind = Kind::Injected;
  uint32_t time = 0;
  KeyInjection key;          // Injected
  WindowId window = 0;       // Posted, Activated
  uint32_t message = 0;      // Posted
  uint32_t wParam = 0;       // Posted
  uint32_t lParam = 0;       // Posted
  uint32_t thread = 0;       // Attached, Detached
  uint32_t toThread = 0;     // Attached, Detached
};

class SimKeyboard final : public KeyboardInput {
 public:
  explicit SimKeyboard(Clock& clock, SimLayout layout = SimLayout::UnitedStates)
      : clock_(clock), layout_(layout) {}

  int KeyScan(char character) const override;
  uint16_t ScanCode(uint8_t virtualKey) const override;
  std::string LayoutName() const override;

  void Inject(const KeyInjection& key) override;
  void PostKeyMessage(WindowId window, uint32_t message, uint32_t virtualKey,
                      uint32_t lParam) override;

  bool IsToggled(uint8_t virtualKey) const override { return toggled[virtualKey]; }
  bool IsDown(uint8_t virtualKey) const override { return down[virtualKey]; }
  void ClearThreadKeyState(std::span<const uint8_t> virtualKeys) override {
    for (uint8_t key : virtualKeys) down[key] = false;
  }

  WindowId ForegroundWindow() const override { return foreground; }
  WindowId ParentWindow(WindowId window) const override;
  void Activate(WindowId window) override;
  uint32_t CurrentThread() const override { return currentThread; }
  uint32_t WindowThread(WindowId window) const override;
  void AttachThreadInput(uint32_t thread, uint32_t toThread, bool attach) override;

  std::vector<SimKeyEvent> events;
  std::array<bool, 256> down{};
  std::array<bool, 256> toggled{};
  WindowId foreground = 1;
  std::map<WindowId, WindowId> parents;
  std::map<WindowId, uint32_t> windowThreads;
  uint32_t currentThread = 1000;

 private:
  Clock& clock_;
  SimLayout layout_;
};

}  // namespace tavrix
