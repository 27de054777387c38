// The mouse built-ins over the sim mouse: the exact events with their times, the conversion
// to absolute coordinates, stepped moves that end on their goal, and the pointer read back.

#include <gtest/gtest.h>

#include <string>

#include "script_runner.h"

namespace tavrix {
namespace {

// "m5124,12813" an absolute move, "b2" button flags in hexadecimal, "w120" a wheel turn; each
// with "@time".
std::string Describe(const std::vector<SimMouseEvent>& events) {
  // Each event becomes one item, separated by single spaces, so a test can compare a whole event
  // log as one string.
  std::string text;
  for (const SimMouseEvent& event : events) {
    if (!text.empty()) text += ' ';
    // 48 bytes hold the longest item: two ints and an unsigned time with their marks.
    char item[48];
    switch (event.kind) {
      case SimMouseEvent::Kind::Move:
        std::snprintf(item, sizeof item, "m%d,%d@%u", event.x, event.y, event.time);
        break;
      case SimMouseEvent::Kind::Button:
        // Flags print as upper-case hexadecimal, so 0x10 appears as "b10".
        std::snprintf(item, sizeof item, "b%X@%u", event.flags, event.time);
        break;
      case SimMouseEvent::Kind::Wheel:
        std::snprintf(item, sizeof item, "w%d@%u", event.delta, event.time);
        break;
    }
    text += item;
  }
  return text;
}

// The defaults shown here: press and release 10 apart, the second press of a double click 1 after
// the first release, and wheel notches of 120 sent 10 apart. A count of 0 or below sends nothing
// but still returns 1. Button names ignore case, and an unknown name such as "other" clicks as
// "left" does.
TEST(MouseBuiltins, ClicksPressesAndWheelTurnsWithTheirDelays) {
  const std::pair<const char*, const char*> cases[] = {
      {"MouseClick(\"left\")", "b2@0 b4@10"},
      {"MouseClick(\"Right\", 2)", "b8@0 b10@10 b8@20 b10@30"},
      {"MouseClick(\"left\", 0)", ""},
      {"MouseClick(\"other\", 1, 99)", "b2@0 b4@10"},
      {"MouseClick(\"MIDDLE\")", "b20@0 b40@10"},
      {"MouseDoubleClick(\"left\")", "b2@0 b4@10 b2@11 b4@21"},
      {"MouseDoubleClick(\"left\", -1)", ""},
      {"MouseDown(\"right\")", "b8@0"},
      {"MouseUp(\"right\")", "b10@0"},
      {"MouseWheel(\"up\", 3)", "w120@0 w120@10 w120@20"},
      {"MouseWheel(\"down\")", "w-120@0"},
      {"MouseWheel(\"UP\", 0)", ""},
  };
  for (const auto& [line, events] : cases) {
    ScriptOutcome outcome = RunScript({std::string("$r = ") + line});
    EXPECT_TRUE(outcome.reports.empty()) << line;
    EXPECT_EQ(outcome.result, "1") << line;
    EXPECT_EQ(Describe(outcome.mouseEvents), events) << line;
  }

  // With MouseClickDownDelay at 0, each press and its release share a time, and MouseClickDelay 3
  // puts the second click 3 after the first.
  ScriptOutcome delayed = RunScript({"Opt(\"MouseClickDelay\", 3)",
                                     "Opt(\"MouseClickDownDelay\", 0)", "MouseClick(\"left\", 2)"});
  EXPECT_EQ(Describe(delayed.mouseEvents), "b2@0 b4@0 b2@3 b4@3");
}

TEST(MouseBuiltins, MovesLandExactlyAndThePositionReadsBack) {
  // Speed 50 still produces a single move event at time 0, and MouseGetPos reads back the screen
  // point that was given.
  ScriptOutcome screen = RunScript({"MouseMove(100, 200, 50)", "$p = MouseGetPos()",
                                    "$r = $p[0] & \",\" & $p[1]"});
  EXPECT_EQ(Describe(screen.mouseEvents), "m5124,12813@0");  // instant whatever the speed
  EXPECT_EQ(screen.result, "100,200");

  SimSetting window;
  window.foregroundOrigin = {50, 40};
  // In MouseCoordMode 0, points are relative to the foreground window's origin: 10, 10 from an
  // origin at 50, 40 puts the pointer at 60, 50 on screen, while MouseGetPos reports 10, 10.
  ScriptOutcome relative = RunScript({"Opt(\"MouseCoordMode\", 0)", "MouseMove(10, 10)",
                                      "$p = MouseGetPos()", "$r = $p[0] & \",\" & $p[1]"},
                                     window);
  EXPECT_EQ(Describe(relative.mouseEvents), "m3075,3204@0");
  EXPECT_EQ(relative.pointer, (ScreenPoint{60, 50}));
  EXPECT_EQ(relative.result, "10,10");
}

TEST(MouseBuiltins, DragsMoveInStepsThatEndOnTheGoal) {
  struct DragCase {
    const char* line;
    ScreenPoint start;
    ScreenPoint end;
    // The number of move events sent to reach the start point before the button goes down.
    size_t movesBeforePress;
  };
  const DragCase cases[] = {
      // Already at the start point: nothing to move before the press.
      {"MouseClickDrag(\"left\", 0, 0, 1279, 1023)", {0, 0}, {1279, 1023}, 0},
      // Speed 0 jumps to the start point, then moves at speed 2.
      {"MouseClickDrag(\"left\", 300, 300, 20, 900, 0)", {0, 0}, {20, 900}, 1},
      {"MouseClickDrag(\"right\", 640, 512, 641, 512, 100)", {640, 512}, {641, 512}, 0},
  };
  for (const DragCase& c : cases) {
    SimSetting setting;
    setting.pointer = c.start;
    ScriptOutcome outcome = RunScript({c.line}, setting);
    ASSERT_TRUE(outcome.reports.empty()) << c.line;
    EXPECT_EQ(outcome.pointer, c.end) << c.line;
    const auto& events = outcome.mouseEvents;
    // The log needs at least those moves, then the press, one step and the release.
    ASSERT_GE(events.size(), c.movesBeforePress + 3) << c.line;
    // The press, the steps 20 ms apart towards the goal, the drag delay, the release.
    EXPECT_EQ(events[c.movesBeforePress].kind, SimMouseEvent::Kind::Button) << c.line;
    EXPECT_EQ(events.back().kind, SimMouseEvent::Kind::Button) << c.line;
    // The release comes 270 after the last step: one 20 ms step gap plus the 250 ms drag delay.
    EXPECT_EQ(events.back().time - events[events.size() - 2].time, 20u + 250u) << c.line;
    for (size_t i = c.movesBeforePress + 1; i + 1 < events.size(); ++i) {
      EXPECT_EQ(events[i].kind, SimMouseEvent::Kind::Move) << c.line;
      // The first step follows the press by 250, and each later step follows the one before it by
      // 20.
      const uint32_t previous = i == c.movesBeforePress + 1 ? 250u : 20u;
      EXPECT_EQ(events[i].time - events[i - 1].time, previous) << c.line;
    }
  }
}

// Each cursor value in the table maps to a shape number, and 0 or any value outside the table
// gives "0".
TEST(MouseBuiltins, GetCursorNamesTheSystemCursorShown) {
  const std::pair<uintptr_t, const char*> cases[] = {
      {32650, "1"}, {32512, "2"}, {32513, "5"}, {32514, "15"}, {0, "0"}, {12345, "0"},
  };
  for (const auto& [cursor, shape] : cases) {
    SimSetting setting;
    setting.cursor = cursor;
    EXPECT_EQ(RunScript({"$r = MouseGetCursor()"}, setting).result, shape) << cursor;
  }
}

}  // namespace
}  // namespace tavrix
