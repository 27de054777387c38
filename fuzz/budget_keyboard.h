#pragma once
// Keyboard input that spends a turn of the fuzz budget on every key event it passes on to the
// sim keyboard. With both key delays at -1 a send never consults the clock, and only the end
// key would end "{a 2000000000}"; here the budget is that end key.

#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_budget.h"
#include "platform/sim/forwarding_keyboard.h"

namespace tavrix {

class BudgetKeyboard final : public ForwardingKeyboard {
 public:
  BudgetKeyboard(KeyboardInput& keyboard, FuzzBudget& budget)
      : ForwardingKeyboard(keyboard), budget_(budget) {}

  void Inject(const KeyInjection& key) override {
    ForwardingKeyboard::Inject(key);
    budget_.SpendTurn();
  }
  void InjectBatch(std::span<const KeyInjection> keys) override {
    ForwardingKeyboard::InjectBatch(keys);
    for (size_t i = 0; i < keys.size(); ++i) budget_.SpendTurn();
  }
  void PostKeyMessage(WindowId window, uint32_t message, uint32_t virtualKey,
                      uint32_t lParam) override {
    ForwardingKeyboard::PostKeyMessage(window, message, virtualKey, lParam);
    budget_.SpendTurn();
  }

 private:
  FuzzBudget& budget_;
};

}  // namespace tavrix
