// The keyboard adapter against the real API: the layout's answers (the prefix's United States
// layout), and key events injected in one batch read back from the key state.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/win32/keyboard_input_win32.h"

namespace tavrix {
namespace {

TEST(Win32KeyboardInput, AnswersFromTheActiveLayout) {
  Win32KeyboardInput keyboard;
  EXPECT_EQ(keyboard.LayoutName(), "00000409");
  EXPECT_EQ(keyboard.KeyScan('a'), 'A');
  EXPECT_EQ(keyboard.KeyScan('A'), 0x100 | 'A');
  EXPECT_EQ(keyboard.KeyScan('{'), 0x100 | 0xDB);
  EXPECT_EQ(keyboard.ScanCode('A'), 0x1E);
  EXPECT_EQ(keyboard.ScanCode(17), 0x1D);
  EXPECT_EQ(keyboard.ScanCode(13), 0x1C);
}

// F24, which no program here has a use for, goes down and up; every key's toggle bit changes
// when it goes down.
TEST(Win32KeyboardInput, BatchesArriveInOrderAndReadBackAsKeyByKey) {
  Win32KeyboardInput keyboard;
  constexpr uint8_t kF24 = 0x87;
  const uint8_t keys[] = {kF24, 16, 17, 18, 20};
  auto expectAsKeyByKey = [&](const char* when) {
    const KeyStates states = keyboard.ReadKeyStates(keys);
    for (const uint8_t key : keys) {
      EXPECT_EQ(states.down[key], keyboard.IsDown(key)) << "key " << int{key} << " " << when;
      EXPECT_EQ(states.toggled[key], keyboard.IsToggled(key)) << "key " << int{key} << " " << when;
    }
    return states;
  };
  const KeyInjection press = {kF24, keyboard.ScanCode(kF24), false, false};
  const KeyInjection release = {kF24, keyboard.ScanCode(kF24), false, true};
  const bool toggledBefore = expectAsKeyByKey("before").toggled[kF24];

  // Down and up in one call: in that order the key ends up, toggled once.
  const KeyInjection pressAndRelease[] = {press, release};
  keyboard.InjectBatch(pressAndRelease);
  KeyStates states = expectAsKeyByKey("after a press and a release");
  EXPECT_FALSE(states.down[kF24]);
  EXPECT_NE(states.toggled[kF24], toggledBefore);

  keyboard.InjectBatch({&press, 1});
  states = expectAsKeyByKey("after a press");
  EXPECT_TRUE(states.down[kF24]);
  EXPECT_EQ(states.toggled[kF24], toggledBefore);

  keyboard.InjectBatch({&release, 1});
  EXPECT_FALSE(expectAsKeyByKey("after a release").down[kF24]);
}

}  // namespace
}  // namespace tavrix
