// The keyboard adapter's layout answers against the real API (the prefix's United States
// layout).

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tavrix
