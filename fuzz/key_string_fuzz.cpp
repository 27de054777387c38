// Key strings of arbitrary bytes through the key sender over the sim keyboard (both layouts,
// raw and normal mode, with and without a target window and CapsLock), and through
// ParseKeySpec. Afterwards no key the sender pressed may still be down once it has let go of
// what it holds.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "budget_keyboard.h"
#include "fuzz_budget.h"
#include "keyboard/key_sender.h"
#include "keyboard/key_spec.h"
#include "platform/sim/sim_keyboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavrix;
  if (size == 0) return 0;
  const uint8_t choices = data[0];
  const std::string_view keys(reinterpret_cast<const char*>(data + 1), size - 1);

  std::atomic<bool> stop{false};
  FuzzBudget budget(20000, 600000);
  budget.OnSpent([&stop] { stop = true; });
  BudgetClock clock(budget);
  SimKeyboard keyboard(clock, (choices & 1) ? SimLayout::German : SimLayout::UnitedStates);
  keyboard.toggled[20] = (choices & 2) != 0;
  BudgetKeyboard budgetKeyboard(keyboard, budget);

  KeySpec spec;
  ParseKeySpec(keys, keyboard, spec);
  if (spec.virtualKey < 0 || spec.virtualKey > 255) std::abort();

  KeySender sender(budgetKeyboard, clock, &stop);
  KeySendSettings settings;
  settings.capsLockMode = (choices & 4) != 0;
  settings.attachMode = (choices & 8) != 0;
  settings.keyDelay = (choices & 16) ? -1 : 5;
  settings.keyDownDelay = (choices & 16) ? -1 : 1;
  sender.SetSettings(settings);
  const WindowId target = (choices & 32) ? 0x1234 : 0;
  if (choices & 64) {
    sender.SendKeysRaw(keys, target);
  } else {
    sender.SendKeys(keys, target);
  }
  sender.ReleaseHeldKeys();
  for (int key = 1; key < 256; ++key) {
    if (key != 20 && key != 144 && key != 145 && target == 0 &&
        keyboard.IsDown(static_cast<uint8_t>(key))) {
      std::abort();
    }
  }
  return 0;
}
