// The control built-ins in scripts over a simulated desktop: what each does to its control,
// the values and error values when the window or control is missing, and KEYSEND with a
// named control.

#include <gtest/gtest.h>

#include "control_desktop.h"

namespace tavrix {
namespace {

// Message numbers for key down and key up; any other posted message prints with "?:".
constexpr uint32_t kKeyDown = 0x100;
constexpr uint32_t kKeyUp = 0x101;

// The key messages posted during a run, as "down:vk>window" and "up:vk>window".
std::string PostedKeys(const ScriptOutcome& outcome) {
  // Skips injected events, so only keys posted to a window show, for example "down:65>7 up:65>7".
  std::string text;
  for (const SimKeyEvent& event : outcome.keyEvents) {
    if (event.kind != SimKeyEvent::Kind::Posted) continue;
    if (!text.empty()) text += ' ';
    text += event.message == kKeyDown ? "down:" : event.message == kKeyUp ? "up:" : "?:";
    text += std::to_string(event.wParam) + ">" + std::to_string(event.window);
  }
  return text;
}

// Failures are not uniform. Most action calls give "0" with @error 0, the getters give "" with
// @error 1, and ControlGetPos and ControlCommand give "1" with @error 1. No case may post a key or
// send a message.
TEST(ControlBuiltins, MissingWindowsAndControlsGiveTheFailureValues) {
  const struct {
    const char* call;
    const char* result;
    int32_t errorCode;
  } cases[] = {
      {"ControlClick(\"Order\", \"\", \"Edit9\")", "0", 0},
      {"ControlFocus(\"Nothing\", \"\", \"Edit1\")", "0", 0},
      {"ControlSetText(\"Order\", \"\", \"Edit9\", \"x\")", "0", 0},
      {"ControlGetText(\"Order\", \"\", \"Edit9\")", "", 1},
      {"ControlGetPos(\"Order\", \"\", \"Edit9\")", "1", 1},
      {"ControlMove(\"Order\", \"\", \"Edit9\", 1, 2)", "0", 0},
      {"ControlEnable(\"Order\", \"\", \"Edit9\")", "0", 0},
      {"ControlDisable(\"Order\", \"\", \"Edit9\")", "0", 0},
      {"ControlShow(\"Order\", \"\", \"Edit9\")", "0", 0},
      {"ControlHide(\"Order\", \"\", \"Edit9\")", "0", 0},
      {"ControlSend(\"Order\", \"\", \"Edit9\", \"abc\")", "0", 0},
      {"ControlCommand(\"Order\", \"\", \"Edit9\", \"IsVisible\", \"\")", "1", 1},
      {"StatusBarGetText(\"Other\")", "", 1},
      {"KeySend(\"Order\", \"\", \"Edit9\", \"A\")", "0", 0},
      {"KeyDown(\"Nothing\", \"\", \"\", \"A\")", "0", 0},
      {"KeyUp(\"Order\", \"no such text\", \"\", \"A\")", "0", 0},
  };
  // A new desktop for each case keeps one call's messages out of the next case's check.
  for (const auto& c : cases) {
    ControlDesktop desktop;
    ScriptOutcome outcome = RunScript({std::string("$r = ") + c.call}, desktop.Setting());
    EXPECT_TRUE(outcome.reports.empty()) << c.call;
    EXPECT_EQ(outcome.result, c.result) << c.call;
    EXPECT_EQ(outcome.errorCode, c.errorCode) << c.call;
    EXPECT_TRUE(outcome.keyEvents.empty()) << c.call;
    EXPECT_EQ(desktop.TakeMessages(), "") << c.call;
  }
}

TEST(ControlBuiltins, ClickPostsPressAndReleaseAtTheMiddleOfTheControl) {
  ControlDesktop desktop;
  // "RiGhT" shows the button name is matched in any letter case. A count of 2 gives two
  // press-and-release pairs, and a count of 0 on Edit2 sends nothing yet still returns 1.
  ScriptOutcome outcome = RunScript(
      {"$r = ControlClick(\"Order\", \"\", \"Edit1\", \"RiGhT\", 2)",
       "$r = $r & ControlClick(\"Order\", \"\", \"OK\")",
       "$r = $r & ControlClick(\"Order\", \"\", \"Edit2\", \"middle\", 0)"},
      desktop.Setting());
  EXPECT_EQ(outcome.result, "111");
  // Edit1 is 200 by 100, so its middle is (100, 50) = 0x320064; OK is 80 by 24.
  const auto message = ControlDesktop::Message;
  const WindowId edit = desktop.edit1;
  const WindowId ok = desktop.okButton;
  EXPECT_EQ(desktop.TakeMessages(),
            message(true, 0x204, edit, 2, 0x320064) + " " + message(true, 0x205, edit, 0, 0x320064) +
                " " + message(true, 0x204, edit, 2, 0x320064) + " " +
                message(true, 0x205, edit, 0, 0x320064) + " " +
                message(true, 0x201, ok, 1, 0xC0028) + " " + message(true, 0x202, ok, 0, 0xC0028));
  // Clicking a control leaves its form the active window.
  EXPECT_EQ(desktop.windows.active, desktop.form);
}

TEST(ControlBuiltins, TextStateAndPlace) {
  ControlDesktop desktop;
  // Edit2 starts with text and Edit1 holds the focus before the script runs.
  desktop.windows[desktop.edit2].text = "typed text";
  desktop.windows.focus = desktop.edit1;
  ScriptOutcome outcome = RunScript(
      {
          "$r = ControlGetText(\"Order\", \"\", \"Edit2\")",
          "$r = $r & \"|\" & ControlSetText(\"Order\", \"\", \"Edit1\", \"new text\")",
          "$r = $r & \"|\" & ControlSetText(\"Order\", \"\", \"\", \"Renamed Form\")",
          "$r = $r & \"|\" & ControlFocus(\"Renamed\", \"\", \"Edit2\")",
          "$p = ControlGetPos(\"Renamed\", \"\", \"Button2\")",
          "$r = $r & \"|\" & $p[0] & \",\" & $p[1] & \",\" & $p[2] & \",\" & $p[3]",
          "$r = $r & \"|\" & ControlMove(\"Renamed\", \"\", \"Button2\", 250, 40)",
          "$r = $r & ControlMove(\"Renamed\", \"\", \"Edit2\", 5, 6, 70, 80)",
          "$r = $r & ControlDisable(\"Renamed\", \"\", \"Edit1\")",
          "$r = $r & ControlHide(\"Renamed\", \"\", \"ListBox1\")",
          "$r = $r & ControlShow(\"Renamed\", \"\", \"ComboBox1\")",
      },
      desktop.Setting());
  // ControlGetPos gives x, y, width and height in the form's client coordinates, so Button2 at
  // 230,30 is (10, 20) inside the group box. The five moves and state changes each return 1.
  EXPECT_EQ(outcome.result, "typed text|1|1|1|230,30,80,24|11111");
  EXPECT_EQ(outcome.errorCode, 0);
  EXPECT_EQ(desktop.windows[desktop.edit1].text, "new text");
  // An empty control names the window itself.
  EXPECT_EQ(desktop.windows[desktop.form].caption, "Renamed Form");
  // The shortened title "Renamed" still finds the form under its new caption.
  EXPECT_EQ(desktop.windows.focus, desktop.edit2);
  // The button sits in the group box, whose client area starts at (220, 10) in the form's:
  // the form's (250, 40) is (30, 30) in the group box. A move without a size keeps it.
  EXPECT_EQ(desktop.windows[desktop.okButton].rect, (WindowRect{30, 30, 110, 54}));
  // The given width and height become the rect's far edges: 5+70 is 75 and 6+80 is 86.
  EXPECT_EQ(desktop.windows[desktop.edit2].rect, (WindowRect{5, 6, 75, 86}));
  EXPECT_FALSE(desktop.windows[desktop.edit1].enabled);
  EXPECT_FALSE(desktop.windows[desktop.list].visible);
  EXPECT_EQ(desktop.windows[desktop.combo].lastShowCommand, 4);
}

TEST(ControlBuiltins, EmptyTextIsAnError) {
  ControlDesktop desktop;
  // Edit2 has no text on the default desktop, so the read yields "" with @error 1, as a missing
  // control does.
  ScriptOutcome outcome =
      RunScript({"$r = \"<\" & ControlGetText(\"Order\", \"\", \"Edit2\") & \">\""},
                desktop.Setting());
  EXPECT_EQ(outcome.result, "<>");
  EXPECT_EQ(outcome.errorCode, 1);
}

TEST(ControlBuiltins, SendPostsKeysToTheControlBehindAnotherWindow) {
  ControlDesktop desktop;
  // Another window is in the foreground, so keys for the form's control cannot reach it as typed
  // input and must be posted to it.
  ASSERT_EQ(desktop.windows.foreground, desktop.other);
  ScriptOutcome outcome = RunScript(
      {"$r = ControlSend(\"Order\", \"\", \"Edit2\", \"ab\")",
       "$r = $r & ControlSend(\"Order\", \"\", \"Edit2\", \"+c\", 0)",
       "$r = $r & ControlSend(\"Order\", \"\", \"Edit2\", \"+\", 1)"},
      desktop.Setting());
  // Only key 67 is posted for "+c"; no separate Shift message appears.
  EXPECT_EQ(outcome.result, "111");
  // "+c" is Shift and C; raw, "+" is the key that types it (187).
  const std::string edit = std::to_string(desktop.edit2);
  std::string expected;
  // Each key is posted as a down and then an up to Edit2, in the order sent.
  for (const char* key : {"65", "66", "67", "187"}) {
    if (!expected.empty()) expected += ' ';
    expected += std::string("down:") + key + ">" + edit + " up:" + key + ">" + edit;
  }
  EXPECT_EQ(PostedKeys(outcome), expected);
}

TEST(ControlBuiltins, KeySendGoesToTheNamedControlOrTheActiveWindow) {
  ControlDesktop desktop;
  // The count of 2 posts B twice to Edit1. KeyDown with an empty control goes to the form itself
  // and posts only the down message.
  ScriptOutcome outcome = RunScript(
      {"$r = KeySend(\"Order\", \"\", \"Edit1\", \"B\", 2)",
       "$r = $r & KeyDown(\"Order\", \"\", \"\", \"C\")"},
      desktop.Setting());
  EXPECT_EQ(outcome.result, "11");
  const std::string edit = std::to_string(desktop.edit1);
  const std::string form = std::to_string(desktop.form);
  EXPECT_EQ(PostedKeys(outcome), "down:66>" + edit + " up:66>" + edit + " down:66>" + edit +
                                     " up:66>" + edit + " down:67>" + form);

  // The active window, found by an empty title or named, gets its keys through the system's
  // input, where its focused control receives them.
  outcome = RunScript({"$r = KeySend(\"\", \"\", \"\", \"D\")",
                       "$r = $r & KeySend(\"Other\", \"\", \"\", \"E\")"},
                      desktop.Setting());
  EXPECT_EQ(outcome.result, "11");
  // Two keys, each pressed and released, give four events, and none of them is posted.
  ASSERT_EQ(outcome.keyEvents.size(), 4u);
  for (const SimKeyEvent& event : outcome.keyEvents) {
    EXPECT_EQ(event.kind, SimKeyEvent::Kind::Injected);
  }
}

TEST(StatusBarGetText, ReadsAPartFromOne) {
  const struct {
    const char* call;
    const char* result;
    int32_t errorCode;
  } cases[] = {
      {"StatusBarGetText(\"Order\")", "Ready", 0},
      {"StatusBarGetText(\"Order\", \"\", 2)", "Part two", 0},
      {"StatusBarGetText(\"Order\", \"\", 3)", "Part three", 0},
      {"StatusBarGetText(\"Order\", \"\", 0)", "", 1},
      {"StatusBarGetText(\"Order\", \"\", 4)", "", 1},
      {"StatusBarGetText(\"Order\", \"\", -1)", "", 1},
  };
  // Parts count from 1, and part 1 is the default. Part 0, part 4 and negative parts fall outside
  // the bar's three parts and give "" with @error 1.
  for (const auto& c : cases) {
    ControlDesktop desktop;
    ScriptOutcome outcome = RunScript({std::string("$r = ") + c.call}, desktop.Setting());
    EXPECT_EQ(outcome.result, c.result) << c.call;
    EXPECT_EQ(outcome.errorCode, c.errorCode) << c.call;
  }

  // The status bar's process refuses the memory the text is read through.
  ControlDesktop desktop;
  // Once the memory is refused, even a valid part reads as "" with @error 1.
  desktop.controls.controls[desktop.statusBar].remoteMemoryRefused = true;
  ScriptOutcome outcome =
      RunScript({"$r = StatusBarGetText(\"Order\", \"\", 2)"}, desktop.Setting());
  EXPECT_EQ(outcome.result, "");
  EXPECT_EQ(outcome.errorCode, 1);
}

}  // namespace
}  // namespace tavrix
