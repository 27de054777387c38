// The pixel built-ins over a simulated screen: colours in both colour modes, the order, shade
// and step of a search, coordinates relative to the foreground window, the checksum's byte
// order, and the Adler-32 and colour conversions beneath them.

#include <gtest/gtest.h>

#include <string>

#include "builtins/pixel_colour.h"
#include "script_runner.h"

namespace tavrix {
namespace {

TEST(Adler32, KnownChecksums) {
  const std::pair<std::string, uint32_t> cases[] = {
      {"", 0x00000001},
      {"a", 0x00620062},
      {"abc", 0x024D0127},
      {"Wikipedia", 0x11E60398},
  };
  for (const auto& [text, expected] : cases) {
    Adler32 checksum;
    for (char c : text) checksum.Add(static_cast<uint8_t>(c));
    EXPECT_EQ(checksum.Value(), expected) << text;
  }
}

TEST(Adler32, SumsWrapAtTheModulus) {
  // A million 0xFF bytes pass the modulus 65521 many times over in both sums.
  Adler32 checksum;
  uint64_t a = 1;
  uint64_t b = 0;
  for (int i = 0; i < 1000000; ++i) {
    checksum.Add(0xFF);
    a = (a + 0xFF) % 65521;
    b = (b + a) % 65521;
  }
  EXPECT_EQ(checksum.Value(), (b << 16) | a);
}

TEST(PixelColour, ScriptAndScreenOrders) {
  // Colour mode 0: scripts write 0xRRGGBB, the screen holds 0x00BBGGRR.
  EXPECT_EQ(ScreenColourFromScript(0x123456, 0), 0x563412u);
  EXPECT_EQ(ScriptColourFromScreen(0x563412, 0), 0x123456u);
  // Colour mode 1: the screen's order throughout; bits above the colour are dropped.
  EXPECT_EQ(ScreenColourFromScript(0x123456, 1), 0x123456u);
  EXPECT_EQ(ScreenColourFromScript(0xFF123456, 1), 0x123456u);
  EXPECT_EQ(ScriptColourFromScreen(0x563412, 1), 0x563412u);
  for (uint32_t colour : {0x000000u, 0xFFFFFFu, 0x0000FFu, 0xFF0000u, 0x00FF00u, 0xA1B2C3u}) {
    EXPECT_EQ(ScriptColourFromScreen(ScreenColourFromScript(colour, 0), 0), colour);
  }
}

TEST(PixelColour, ShadeRangeClampsEachChannel) {
  const ShadeRange exact(0x102030, 0);
  EXPECT_TRUE(exact.Matches(0x102030));
  EXPECT_FALSE(exact.Matches(0x102031));
  const ShadeRange near(0x10F805, 10);
  EXPECT_TRUE(near.Matches(0x06FF00));   // each channel within 10, clamped at 0 and 255
  EXPECT_TRUE(near.Matches(0x1AEE0F));
  EXPECT_FALSE(near.Matches(0x1BEE0F));  // one channel 11 away
  EXPECT_FALSE(near.Matches(0x1AED0F));
  EXPECT_FALSE(near.Matches(0x1AEE10));
  const ShadeRange any(0x808080, 300);    // clamped to 255: everything matches
  EXPECT_TRUE(any.Matches(0x000000));
  EXPECT_TRUE(any.Matches(0xFFFFFF));
}

constexpr uint32_t kRedOnScreen = 0x0000FF;  // 0x00BBGGRR

ScriptOutcome RunOnScreen(SimScreen& screen, const std::vector<std::string>& lines) {
  SimSetting setting;
  setting.screen = &screen;
  return RunScript(lines, setting);
}

TEST(PixelBuiltins, GetColorInBothColourModesAndOffTheScreen) {
  SimScreen screen(100, 100, 0x000000);
  screen.Paint(10, 20, kRedOnScreen);
  EXPECT_EQ(RunOnScreen(screen, {"$r = PixelGetColor(10, 20)"}).result,
            std::to_string(0xFF0000));
  EXPECT_EQ(RunOnScreen(screen, {"Opt(\"ColorMode\", 1)", "$r = PixelGetColor(10, 20)"}).result,
            std::to_string(0x0000FF));
  const ScriptOutcome off = RunOnScreen(screen, {"$r = PixelGetColor(100, 5)"});
  EXPECT_EQ(off.result, "-1");
  EXPECT_EQ(off.errorCode, 1);
}

TEST(PixelBuiltins, CoordinatesRelativeToTheForegroundWindow) {
  SimScreen screen(200, 200);
  screen.foregroundOrigin = {50, 60};
  screen.Paint(55, 67, kRedOnScreen);
  EXPECT_EQ(RunOnScreen(screen, {"Opt(\"PixelCoordMode\", 0)", "$r = PixelGetColor(5, 7)"})
                .result,
            std::to_string(0xFF0000));
  // The search takes and gives window coordinates.
  EXPECT_EQ(RunOnScreen(screen, {"Opt(\"PixelCoordMode\", 0)",
                                 "$a = PixelSearch(0, 0, 20, 20, 0xFF0000)",
                                 "$r = $a[0] & \",\" & $a[1]"})
                .result,
            "5,7");
  EXPECT_EQ(RunOnScreen(screen, {"$a = PixelSearch(0, 0, 100, 100, 0xFF0000)",
                                 "$r = $a[0] & \",\" & $a[1]"})
                .result,
            "55,67");
}

TEST(PixelBuiltins, SearchGoesColumnByColumnWithShadeAndStep) {
  SimScreen screen(100, 100);
  screen.Paint(30, 5, kRedOnScreen);   // further right, higher up
  screen.Paint(20, 40, kRedOnScreen);  // the first column that holds the colour
  screen.Paint(12, 12, 0x0505F5);      // near red: found only with a shade of 10
  screen.Paint(11, 11, 0x0000FF);      // red, but off a step of 2 from 10, 10
  const struct {
    const char* call;
    const char* expected;
  } cases[] = {
      {"PixelSearch(0, 0, 99, 99, 0xFF0000)", "11,11"},
      {"PixelSearch(15, 0, 99, 99, 0xFF0000)", "20,40"},
      {"PixelSearch(15, 0, 99, 30, 0xFF0000)", "30,5"},
      {"PixelSearch(12, 0, 99, 99, 0xFF0000, 10)", "12,12"},
      {"PixelSearch(12, 0, 99, 99, 0xFF0000, 9)", "20,40"},
      {"PixelSearch(10, 10, 99, 99, 0xFF0000, 10, 2)", "12,12"},
      {"PixelSearch(10, 10, 99, 99, 0xFF0000, 0, 2)", "20,40"},
      {"PixelSearch(10, 10, 99, 99, 0xFF0000, 0, 0)", "11,11"},
      // Partly off the screen: only the part on it is searched.
      {"PixelSearch(-50, -50, 500, 500, 0xFF0000)", "11,11"},
  };
  for (const auto& c : cases) {
    const ScriptOutcome outcome = RunOnScreen(
        screen, {std::string("$a = ") + c.call, "$r = $a[0] & \",\" & $a[1]"});
    EXPECT_EQ(outcome.result, c.expected) << c.call;
    EXPECT_EQ(outcome.errorCode, 0) << c.call;
  }
  EXPECT_EQ(screen.rectangleReads, static_cast<int>(std::size(cases)));
  // Colour mode 1 takes the colour in the screen's order.
  EXPECT_EQ(RunOnScreen(screen, {"Opt(\"ColorMode\", 1)", "$a = PixelSearch(0, 0, 99, 99, 0xFF)",
                                 "$r = $a[0] & \",\" & $a[1]"})
                .result,
            "11,11");
}

TEST(PixelBuiltins, SearchWithoutMatchSetsTheErrorValue) {
  SimScreen screen(100, 100);
  screen.Paint(50, 50, kRedOnScreen);
  for (const char* call : {"PixelSearch(0, 0, 40, 99, 0xFF0000)",
                           "PixelSearch(60, 60, 40, 40, 0xFF0000)",
                           "PixelSearch(200, 200, 300, 300, 0xFF0000)"}) {
    const ScriptOutcome outcome = RunOnScreen(screen, {std::string("$r = ") + call});
    EXPECT_EQ(outcome.result, "0") << call;
    EXPECT_EQ(outcome.errorCode, 1) << call;
  }
}

TEST(PixelBuiltins, ChecksumCoversRedGreenBlueColumnByColumn) {
  SimScreen screen(10, 10, 0x000000);
  screen.Paint(0, 1, 0x030201);  // red 1, green 2, blue 3
  screen.Paint(1, 0, 0x060504);
  // Columns first: (0,0) (0,1) then (1,0) (1,1), each pixel red, green, blue.
  Adler32 expected;
  for (uint8_t byte : {0, 0, 0, 1, 2, 3, 4, 5, 6, 0, 0, 0}) expected.Add(byte);
  const ScriptOutcome outcome = RunOnScreen(screen, {"$r = PixelChecksum(0, 0, 1, 1)"});
  EXPECT_EQ(outcome.result, std::to_string(expected.Value()));
  EXPECT_EQ(screen.rectangleReads, 1);
  // The same area twice gives the same sum; a changed pixel changes it.
  EXPECT_EQ(RunOnScreen(screen, {"$r = PixelChecksum(0, 0, 1, 1)"}).result, outcome.result);
  screen.Paint(1, 1, 0x000001);
  EXPECT_NE(RunOnScreen(screen, {"$r = PixelChecksum(0, 0, 1, 1)"}).result, outcome.result);
}

}  // namespace
}  // namespace tavrix
