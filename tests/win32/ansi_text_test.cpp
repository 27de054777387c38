// The ANSI character adapter against the system's own code page.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/ansi_text.h"

namespace tavrix {
namespace {

TEST(Win32AnsiText, KnowsTheLettersOfTheWesternCodePage) {
  if (GetACP() != 1252) GTEST_SKIP() << "the ANSI code page is " << GetACP() << ", not 1252";
  EXPECT_TRUE(IsAnsiAlpha('\xE9'));  // e acute
  EXPECT_TRUE(IsAnsiLower('\xE9'));
  EXPECT_TRUE(IsAnsiUpper('\xC9'));  // E acute
  EXPECT_TRUE(IsAnsiAlphaNumeric('\xC9'));
  EXPECT_FALSE(IsAnsiAlpha('\xD7'));  // multiplication sign
  EXPECT_FALSE(IsAnsiUpper('\xD7'));

  std::string text = "\xE9t\xE9 \xFF 1";  // y diaeresis upper-cases to 0x9F
  AnsiUpperInPlace(text);
  EXPECT_EQ(text, "\xC9T\xC9 \x9F 1");
  AnsiLowerInPlace(text);
  EXPECT_EQ(text, "\xE9t\xE9 \xFF 1");
}

}  // namespace
}  // namespace tavrix
