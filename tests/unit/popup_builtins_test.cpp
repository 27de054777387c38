// Message boxes, the tooltip, tray balloons, splash and progress windows over simulated
// windows: what each built-in asks of the windows from its arguments, and the fatal error of a
// picture that cannot be loaded.

#include <gtest/gtest.h>

#include <string>

#include "script_runner.h"

namespace tavrix {
namespace {

// Runs the lines against the given simulated windows, with the pointer at a chosen point. The
// windows object records each request, so tests read it afterwards and can reuse it across several
// runs.
ScriptOutcome RunWithWindows(SimScriptWindows& windows, const std::vector<std::string>& lines,
                             ScreenPoint pointer = {}) {
  SimSetting setting;
  setting.scriptWindows = &windows;
  setting.pointer = pointer;
  return RunScript(lines, setting);
}

// MsgBox returns the simulated answer and adds 0x10000 to the type, so 4 becomes 0x10004. The
// time-out is given in seconds and passed on in milliseconds, so 2.5 becomes 2500.
TEST(MsgBoxBuiltin, AddsSetForegroundAndPassesTheTimeout) {
  SimScriptWindows windows;
  windows.messageBoxAnswer = 7;
  const ScriptOutcome outcome = RunWithWindows(
      windows, {"$r = MsgBox(4, \"Title\", \"Text\")", "$r = $r & MsgBox(0x30, \"T\", \"X\", 2.5)",
                "MsgBox(0, \"T\", \"X\", -3)"});
  EXPECT_EQ(outcome.result, "77");
  ASSERT_EQ(windows.messageBoxes.size(), 3u);
  EXPECT_EQ(windows.messageBoxes[0].type, 0x10004u);
  EXPECT_EQ(windows.messageBoxes[0].title, "Title");
  EXPECT_EQ(windows.messageBoxes[0].text, "Text");
  EXPECT_EQ(windows.messageBoxes[0].timeoutMilliseconds, 0u);
  EXPECT_EQ(windows.messageBoxes[1].type, 0x10030u);
  EXPECT_EQ(windows.messageBoxes[1].timeoutMilliseconds, 2500u);
  EXPECT_EQ(windows.messageBoxes[2].timeoutMilliseconds, 0u);  // no time-out below 0
}

// Without coordinates, the tooltip goes 16 pixels right of and below the pointer, so (100, 200)
// gives (116, 216). A given x or y replaces only its own part, and an empty text still updates
// both text and position.
TEST(ToolTipBuiltin, DefaultsBesideThePointer) {
  SimScriptWindows windows;
  RunWithWindows(windows, {"ToolTip(\"tip\")"}, {100, 200});
  EXPECT_EQ(windows.tooltipText, "tip");
  EXPECT_EQ(windows.tooltipPosition, (ScreenPoint{116, 216}));
  RunWithWindows(windows, {"ToolTip(\"there\", 5)"}, {100, 200});
  EXPECT_EQ(windows.tooltipPosition, (ScreenPoint{5, 216}));
  RunWithWindows(windows, {"ToolTip(\"\", 5, 6)"}, {100, 200});
  EXPECT_EQ(windows.tooltipText, "");
  EXPECT_EQ(windows.tooltipPosition, (ScreenPoint{5, 6}));
}

// StringFormat pads the title and text to 70 and 300 characters. The balloon keeps 63 of the title
// and 255 of the text, and the 5 seconds become 5000 milliseconds.
TEST(TrayTipBuiltin, CutsTitleAndTextAndTakesSeconds) {
  SimScriptWindows windows;
  const ScriptOutcome outcome = RunWithWindows(
      windows, {"$r = TrayTip(StringFormat(\"%070d\", 1), StringFormat(\"%0300d\", 2), 5, 2)"});
  EXPECT_EQ(outcome.result, "1");
  EXPECT_EQ(windows.balloonTitle.size(), 63u);
  EXPECT_EQ(windows.balloonText.size(), 255u);
  EXPECT_EQ(windows.balloonTimeout, 5000u);
  EXPECT_EQ(windows.balloonIcon, 2u);
}

TEST(SplashBuiltins, SizesPlacesOptionsAndFont) {
  // -1 for width or height means 500 or 400, while -1 for x or y is passed through unchanged.
  // Option 1 drops the title bar, 2 + 4 clears topmost and aligns left, 8 + 16 aligns right and
  // leaves the window enabled, and -1 keeps every default.
  const struct {
    const char* call;
    int32_t width, height, x, y;
    bool titleBar, topmost, disabled;
    TextAlignment alignment;
  } cases[] = {
      {"SplashTextOn(\"T\", \"text\")", 500, 400, -1, -1, true, true, true, TextAlignment::Centre},
      {"SplashTextOn(\"T\", \"text\", 200, -1, 10, 20)", 200, 400, 10, 20, true, true, true,
       TextAlignment::Centre},
      {"SplashTextOn(\"T\", \"text\", -1, 50, -1, 30, 1)", 500, 50, -1, 30, false, true, true,
       TextAlignment::Centre},
      {"SplashTextOn(\"T\", \"text\", 1, 2, 3, 4, 2 + 4)", 1, 2, 3, 4, true, false, true,
       TextAlignment::Left},
      {"SplashTextOn(\"T\", \"text\", 1, 2, 3, 4, 8 + 16)", 1, 2, 3, 4, true, true, false,
       TextAlignment::Right},
      {"SplashTextOn(\"T\", \"text\", 1, 2, 3, 4, -1)", 1, 2, 3, 4, true, true, true,
       TextAlignment::Centre},
  };
  for (const auto& c : cases) {
    SimScriptWindows windows;
    RunWithWindows(windows, {c.call});
    ASSERT_TRUE(windows.splash && windows.splash->text) << c.call;
    const PopupWindowLayout& layout = windows.splash->layout;
    EXPECT_EQ(layout.title, "T");
    EXPECT_EQ(layout.clientWidth, c.width) << c.call;
    EXPECT_EQ(layout.clientHeight, c.height) << c.call;
    EXPECT_EQ(layout.x, c.x) << c.call;
    EXPECT_EQ(layout.y, c.y) << c.call;
    EXPECT_EQ(layout.titleBar, c.titleBar) << c.call;
    EXPECT_EQ(layout.topmost, c.topmost) << c.call;
    EXPECT_EQ(layout.disabled, c.disabled) << c.call;
    EXPECT_EQ(windows.splash->text->alignment, c.alignment) << c.call;
    EXPECT_EQ(windows.splash->text->text, "text");
  }

  // Size 6 with weight 0 is accepted, but 5 with 1001 or -3 with -1 falls back to 12 points and
  // weight 400. An empty face stays empty.
  const struct {
    const char* arguments;
    const char* face;
    int32_t points, weight;
  } fonts[] = {
      {"", "", 12, 400},
      {", \"Courier\", 20, 700", "Courier", 20, 700},
      {", \"\", 5, 1001", "", 12, 400},
      {", \"\", 6, 0", "", 6, 0},
      {", \"\", -3, -1", "", 12, 400},
  };
  for (const auto& f : fonts) {
    SimScriptWindows windows;
    RunWithWindows(windows, {std::string("SplashTextOn(\"T\", \"x\", -1, -1, -1, -1, -1") +
                             f.arguments + ")"});
    ASSERT_TRUE(windows.splash && windows.splash->text) << f.arguments;
    EXPECT_EQ(windows.splash->text->fontFace, f.face) << f.arguments;
    EXPECT_EQ(windows.splash->text->points, f.points) << f.arguments;
    EXPECT_EQ(windows.splash->text->weight, f.weight) << f.arguments;
  }
}

// A picture that loads is recorded with its file and size, and the script goes on. The one that
// fails stops the script with a single report before $r is set, so the result is empty.
TEST(SplashBuiltins, PictureThatCannotLoadIsFatal) {
  SimScriptWindows windows;
  const ScriptOutcome shown =
      RunWithWindows(windows, {"SplashImageOn(\"T\", \"picture.bmp\", 64, 32)", "$r = 1"});
  EXPECT_EQ(shown.result, "1");
  ASSERT_TRUE(windows.splash.has_value());
  EXPECT_EQ(windows.splash->pictureFile, "picture.bmp");
  EXPECT_EQ(windows.splash->layout.clientWidth, 64);
  const ScriptOutcome missing =
      RunWithWindows(windows, {"SplashImageOn(\"T\", \"missing.gif\")", "$r = 1"});
  EXPECT_EQ(missing.result, "");
  ASSERT_EQ(missing.reports.size(), 1u);
  EXPECT_NE(missing.reports[0].find("The requested picture file could not be loaded."),
            std::string::npos);
  // SplashOff removes the splash window, whichever kind was shown last.
  RunWithWindows(windows, {"SplashTextOn(\"T\", \"x\")", "SplashOff()"});
  EXPECT_FALSE(windows.splash.has_value());
}

TEST(ProgressBuiltins, TextsPercentAndNothingWithoutAWindow) {
  SimScriptWindows windows;
  // Without a progress window PROGRESSSET does nothing.
  RunWithWindows(windows, {"ProgressSet(50, \"sub\", \"main\")"});
  EXPECT_FALSE(windows.progress.has_value());

  // Option 16 leaves the progress window enabled, and a -1 position is kept as given.
  RunWithWindows(windows, {"ProgressOn(\"Title\", \"Main\", \"Sub\", 10, -1, 16)"});
  ASSERT_TRUE(windows.progress.has_value());
  EXPECT_EQ(windows.progress->layout.title, "Title");
  EXPECT_EQ(windows.progress->layout.x, 10);
  EXPECT_EQ(windows.progress->layout.y, -1);
  EXPECT_FALSE(windows.progress->layout.disabled);
  EXPECT_EQ(windows.progress->mainText, "Main");
  EXPECT_EQ(windows.progress->subText, "Sub");

  // A percent outside 0 to 100 keeps the old value, so 101 and -1 both leave 40. An explicitly
  // empty main text clears it, while the sub text stays "later".
  const struct {
    const char* call;
    int32_t percent;
    const char* sub;
    const char* main;
  } steps[] = {
      {"ProgressSet(40)", 40, "Sub", "Main"},
      {"ProgressSet(101, \"later\")", 40, "later", "Main"},
      {"ProgressSet(-1, \"\")", 40, "later", "Main"},  // an empty sub text keeps the old one
      {"ProgressSet(100, \"\", \"\")", 100, "later", ""},
      {"ProgressSet(0, \"s\", \"m\")", 0, "s", "m"},
  };
  for (const auto& s : steps) {
    RunWithWindows(windows, {s.call});
    ASSERT_TRUE(windows.progress.has_value());
    EXPECT_EQ(windows.progress->percent, s.percent) << s.call;
    EXPECT_EQ(windows.progress->subText, s.sub) << s.call;
    EXPECT_EQ(windows.progress->mainText, s.main) << s.call;
  }
  // ProgressOff removes the window, so a later ProgressSet would again do nothing.
  RunWithWindows(windows, {"ProgressOff()"});
  EXPECT_FALSE(windows.progress.has_value());
}

}  // namespace
}  // namespace tavrix
