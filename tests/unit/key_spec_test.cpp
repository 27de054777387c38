#include "keyboard/key_spec.h"

#include <gtest/gtest.h>

#include "platform/us_keyboard_layout.h"

namespace tavrix {
namespace {

TEST(ParseKeySpec, ModifiersCharactersAndKeyNames) {
  struct Case {
    const char* text;
    bool parsed;
    int32_t virtualKey;
    uint32_t modifiers;  // Alt 1, Ctrl 2, Shift 4, Win 8
  };
  const Case cases[] = {
      {"^+k", true, 'K', 6},    {"!<F5>", true, 116, 1},   {"#<f12>", true, 123, 8},
      {"K", true, 'K', 4},      {"@", true, '2', 4},       {"^;", true, 0xBA, 2},
      {"+^!#x", true, 'X', 15}, {"<NumPadAdd>", true, 107, 0},
      // A key the layout lacks is still a key: the system refuses it when registered.
      {"\x80", true, 0xFF, 7},
      {"<CTRLDOWN>", false, 0, 0}, {"<nope>", false, 0, 0}, {"<F5", false, 0, 0},
      {"^+", false, 0, 0},         {"", false, 0, 0},
  };
  const UsKeyboardLayout layout;
  for (const Case& c : cases) {
    KeySpec spec;
    EXPECT_EQ(ParseKeySpec(c.text, layout, spec), c.parsed) << c.text;
    if (!c.parsed) continue;
    EXPECT_EQ(spec.virtualKey, c.virtualKey) << c.text;
    EXPECT_EQ(spec.HotkeyModifiers(), c.modifiers) << c.text;
  }
}

}  // namespace
}  // namespace tavrix
