#pragma once
// Keyboard input that spends a turn of the fuzz budget on every key event it passes on to the
// sim keyboard. With both key delays at -1 a send never consults the clock, and only the end
// key would end "{a 2000000000}"; here the budget is that end key.

#include <cstdint>
#include <span>
#include <string>

#include "fuzz_budget.h"
#include "platform/sim/sim_keyboard.h"

namespace tavrix {

class BudgetKeyboard final : public KeyboardInput {
 public:
  BudgetKeyboard(SimKeyboard& keyboard, FuzzBudget& budget)
      : keyboard_(keyboard), budget_(budget) {}

  int KeyScan(char character) const override { return keyboard_.KeyScan(character); }
  uint16_t ScanCode(uint8_t virtualKey) const override { return keyboard_.ScanCode(virtualKey); }
  std::string LayoutName() const override { return keyboard_.LayoutName(); }

  void Inject(const KeyInjection& key) override {
    keyboard_.Inject(key);
    budget_.SpendTurn();
  }
  void PostKeyMessage(WindowId window, uint32_t message, uint32_t virtualKey,
                      uint32_t lParam) override {
    keyboard_.PostKeyMessage(window, message, virtualKey, lParam);
    budget_.SpendTurn();
  }

  bool IsToggled(uint8_t virtualKey) const override { return keyboard_.IsToggled(virtualKey); }
  bool IsDown(uint8_t virtualKey) const override { return keyboard_.IsDown(virtualKey); }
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
  SimKeyboard& keyboard_;
  FuzzBudget& budget_;
};

}  // namespace tavrix
