// The Win built-ins over a simulated desktop: what each does to the window it finds, the
// values and error values when none is found, menus chosen by item texts, the fall-back to
// ending a program that does not take its close message, and the caret's coordinates.

#include <gtest/gtest.h>

#include <string>

#include "builtins/window_match.h"
#include "script_runner.h"

namespace tavrix {
namespace {

// Windows message numbers for a menu command and for a close request.
constexpr uint32_t kCommandMessage = 0x0111;
constexpr uint32_t kCloseMessage = 0x0010;

// Main is a top-level window with a File menu whose Export item opens a submenu. Its children are
// an Edit, an OK Button and a hidden Static. Stuck is a separate, hung top-level window in process
// 2. Main starts as the foreground window.
struct Desktop {
  SimWindowSystem windows;
  WindowId main = 0;
  WindowId edit = 0;
  WindowId stuck = 0;

  Desktop() {
    // Submenus are made first because a parent item names its submenu's id. Each item is a text, a
    // command id (0 when none), and a submenu id (0 when none).
    const MenuId exportMenu = windows.AddMenu({{"As &Text", 211, 0}, {"As &HTML", 212, 0}});
    const MenuId fileMenu =
        windows.AddMenu({{"&New", 201, 0}, {"E&xport", 0, exportMenu}, {"E&xit", 203, 0}});
    const MenuId bar = windows.AddMenu({{"&File", 0, fileMenu}});
    SimWindow mainWindow = SimWindowSystem::Make(0, "Main", "Main window");
    mainWindow.rect = {100, 100, 500, 400};
    // The client rectangle sits inside the window rectangle; its size, 392 x 246, is checked
    // later.
    mainWindow.client = {104, 150, 496, 396};
    mainWindow.menu = bar;
    // Thread 5 is the input thread that menu selection attaches to.
    mainWindow.thread = 5;
    main = windows.Add(mainWindow);
    SimWindow editWindow = SimWindowSystem::Make(main, "Edit", "", "typed");
    editWindow.client = {114, 160, 314, 200};
    editWindow.thread = 5;
    edit = windows.Add(editWindow);
    windows.Add(SimWindowSystem::Make(main, "Button", "OK", "OK"));
    SimWindow hidden = SimWindowSystem::Make(main, "Static", "hidden", "hidden");
    hidden.visible = false;
    windows.Add(hidden);
    SimWindow stuckWindow = SimWindowSystem::Make(0, "Stuck", "Stuck window");
    // Being hung and in its own process is what the kill fall-back needs.
    stuckWindow.hung = true;
    stuckWindow.process = 2;
    stuck = windows.Add(stuckWindow);
    windows.foreground = main;
  }

  // Each call runs a new script on the same windows, so changes made by one run are seen by the
  // next.
  ScriptOutcome Run(const std::vector<std::string>& lines) {
    SimSetting setting;
    setting.windows = &windows;
    return RunScript(lines, setting);
  }
};

TEST(WindowBuiltins, ValuesAndErrorValuesWhenNoWindowMatches) {
  // With no match: WinExists and WinActive give 0 with no error. Calls that change a window give 1
  // with @error 0. Reads give "" or 1 with @error 1. WinGetState gives 0 with @error 1.
  // WinMenuSelectItem gives 0 with no error.
  const std::pair<const char*, const char*> cases[] = {
      {"WinExists(\"Nothing\")", "0/0"},
      {"WinActive(\"Nothing\")", "0/0"},
      {"WinActivate(\"Nothing\")", "1/0"},
      {"WinClose(\"Nothing\")", "1/0"},
      {"WinKill(\"Nothing\")", "1/0"},
      {"WinSetState(\"Nothing\", \"\", 6)", "1/0"},
      {"WinMove(\"Nothing\", \"\", 1, 2)", "1/0"},
      {"WinSetTitle(\"Nothing\", \"\", \"x\")", "1/0"},
      {"WinSetOnTop(\"Nothing\", \"\", 1)", "1/0"},
      {"WinGetTitle(\"Nothing\")", "/1"},
      {"WinGetText(\"Nothing\")", "/1"},
      {"WinGetClassList(\"Nothing\")", "1/1"},
      {"WinGetPos(\"Nothing\")", "1/1"},
      {"WinGetClientSize(\"Nothing\")", "1/1"},
      {"WinGetHandle(\"Nothing\")", "/1"},
      {"WinGetState(\"Nothing\")", "0/1"},
      {"WinMenuSelectItem(\"Nothing\", \"\", \"&File\")", "0/0"},
  };
  for (const auto& [call, expected] : cases) {
    Desktop desktop;
    // The value and @error are joined with "/" so one result string carries both.
    ScriptOutcome outcome = desktop.Run({std::string("$r = ") + call + " & \"/\" & @error"});
    EXPECT_TRUE(outcome.reports.empty()) << call;
    EXPECT_EQ(outcome.result, expected) << call;
    // No message may reach any window when nothing matched.
    EXPECT_TRUE(desktop.windows.messages.empty()) << call;
  }
}

TEST(WindowBuiltins, ReadsTheFoundWindow) {
  Desktop desktop;
  // Only the hidden Static's text depends on WinDetectHiddenText; the class list includes it
  // either way. WinGetPos gives x, y, width and height: 500 - 100 = 400 and 400 - 100 = 300. The
  // client size is 496 - 104 by 396 - 150.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"$r = WinGetTitle(\"Main\")"}, "Main window"},
      {{"$r = WinGetText(\"Main\")"}, "typed\nOK\n"},
      {{"Opt(\"WinDetectHiddenText\", 1)", "$r = WinGetText(\"Main\")"}, "typed\nOK\nhidden\n"},
      {{"$r = WinGetClassList(\"Main\")"}, "Edit\nButton\nStatic\n"},
      {{"$p = WinGetPos(\"Main\")", "$r = $p[0] & \",\" & $p[1] & \",\" & $p[2] & \",\" & $p[3]"},
       "100,100,400,300"},
      {{"$s = WinGetClientSize(\"Main\")", "$r = $s[0] & \",\" & $s[1]"}, "392,246"},
      {{"$r = WinGetState(\"Main\")"}, "15"},
      {{"$r = WinGetState(\"Stuck\")"}, "7"},
      {{"$r = WinActive(\"Main\") & WinActive(\"Stuck\")"}, "10"},
  };
  for (const auto& [lines, expected] : cases) {
    ScriptOutcome outcome = desktop.Run(lines);
    EXPECT_TRUE(outcome.reports.empty()) << lines.back();
    EXPECT_EQ(outcome.result, expected) << lines.back();
  }
}

TEST(WindowBuiltins, ChangesTheFoundWindow) {
  Desktop desktop;
  // $moved reads 250 because the change waits out WinWaitDelay on the simulated clock.
  ScriptOutcome outcome = desktop.Run({
      "$t = TimerInit()",
      "WinMove(\"Main\", \"\", 10, 20)",
      "$moved = TimerDiff($t)",
      "$p = WinGetPos(\"Main\")",
      "$r = $moved & \"|\" & $p[0] & \",\" & $p[1] & \",\" & $p[2] & \",\" & $p[3]",
      "WinMove(\"Main\", \"\", 30, 40, 200, 100)",
      "$p = WinGetPos(\"Main\")",
      "$r = $r & \"|\" & $p[0] & \",\" & $p[1] & \",\" & $p[2] & \",\" & $p[3]",
      "WinSetOnTop(\"Main\", \"\", 1)",
      "WinSetState(\"Main\", \"\", 3)",
      "WinSetTitle(\"Main\", \"\", \"Renamed\")",
  });
  // Four arguments keep the size; each change pauses WinWaitDelay.
  EXPECT_EQ(outcome.result, "250|10,20,400,300|30,40,200,100");
  // These three flags show the effects of WinSetOnTop, WinSetState and WinSetTitle on the window
  // itself.
  EXPECT_TRUE(desktop.windows[desktop.main].topmost);
  EXPECT_TRUE(desktop.windows[desktop.main].maximized);
  EXPECT_EQ(desktop.windows[desktop.main].caption, "Renamed");

  // The second run finds Main by its new caption.
  desktop.Run({"WinSetOnTop(\"Renamed\", \"\", 0)", "WinShow(\"Renamed\", \"\", 0)"});
  EXPECT_FALSE(desktop.windows[desktop.main].topmost);
  EXPECT_FALSE(desktop.windows[desktop.main].visible);
}

TEST(WindowBuiltins, CloseAndKill) {
  Desktop desktop;
  // WinClose posts the close message, while WinKill sends it and waits. Main accepts it, so no
  // program is ended.
  desktop.Run({"WinClose(\"Main\")", "WinKill(\"Main\")"});
  ASSERT_EQ(desktop.windows.messages.size(), 2u);
  EXPECT_EQ(desktop.windows.messages[0].message, kCloseMessage);
  EXPECT_TRUE(desktop.windows.messages[0].posted);
  EXPECT_EQ(desktop.windows.messages[1].message, kCloseMessage);
  EXPECT_FALSE(desktop.windows.messages[1].posted);
  EXPECT_TRUE(desktop.windows.terminated.empty());

  // A program that does not take the close message is ended.
  ScriptOutcome outcome = desktop.Run({"WinKill(\"Stuck\")", "$r = WinExists(\"Stuck\")"});
  EXPECT_EQ(desktop.windows.terminated, std::vector<WindowId>{desktop.stuck});
  EXPECT_EQ(outcome.result, "0");
}

TEST(WindowBuiltins, MenuItemsChosenByTheirTexts) {
  struct Case {
    std::string items;
    std::string value;
    uintptr_t command;  // 0: nothing posted
  };
  // Each text is matched as the start of an item's text, with letter case and "&" both counting.
  // The path must end on an item that has a command: stopping on a submenu, or going past the end,
  // gives 0 and posts nothing.
  const Case cases[] = {
      {"\"&File\", \"&New\"", "1", 201},
      {"\"&File\", \"E&xport\", \"As &HTML\"", "1", 212},
      {"\"&F\", \"E&xi\"", "1", 203},  // the first entry that starts with the text
      {"\"&F\", \"E&x\"", "0", 0},      // that is the Export submenu: no command
      {"\"&File\", \"&new\"", "0", 0},  // letter case counts
      {"\"File\", \"&New\"", "0", 0},   // so does the "&"
      {"\"&File\", \"&New\", \"More\"", "0", 0},
  };
  for (const Case& c : cases) {
    Desktop desktop;
    ScriptOutcome outcome =
        desktop.Run({"$r = WinMenuSelectItem(\"Main\", \"\", " + c.items + ")"});
    EXPECT_EQ(outcome.result, c.value) << c.items;
    if (c.command == 0) {
      EXPECT_TRUE(desktop.windows.messages.empty()) << c.items;
      continue;
    }
    ASSERT_FALSE(desktop.windows.messages.empty()) << c.items;
    const SimMessage& posted = desktop.windows.messages.back();
    EXPECT_EQ(posted.message, kCommandMessage);
    EXPECT_EQ(posted.wParam, c.command);
    EXPECT_TRUE(posted.posted);
    // Posted while joined to the window's input.
    ASSERT_EQ(desktop.windows.attachments.size(), 2u);
    EXPECT_TRUE(desktop.windows.attachments[0].attach);
    EXPECT_EQ(desktop.windows.attachments[0].toThread, 5u);
    EXPECT_FALSE(desktop.windows.attachments[1].attach);
  }
}

TEST(WindowBuiltins, CaretOnTheScreenOrInTheForegroundWindow) {
  Desktop desktop;
  desktop.windows.caretOwner = desktop.edit;
  desktop.windows.caret = {7, 3};
  // The caret is at (7, 3) in the edit's client area. The default mode adds the edit's client
  // origin to give screen coordinates (121, 163). Mode 0 then subtracts Main's client origin to
  // give (17, 13).
  ScriptOutcome outcome = desktop.Run({
      "$c = WinGetCaretPos()",
      "Opt(\"CaretCoordMode\", 0)",
      "$d = WinGetCaretPos()",
      "$r = $c[0] & \",\" & $c[1] & \"|\" & $d[0] & \",\" & $d[1]",
  });
  // The edit's client area starts at (114, 160), the window's at (104, 150).
  EXPECT_EQ(outcome.result, "121,163|17,13");

  // With no caret owner the call gives 1 and sets @error to 1.
  desktop.windows.caretOwner = 0;
  outcome = desktop.Run({"$r = WinGetCaretPos() & \"/\" & @error"});
  EXPECT_EQ(outcome.result, "1/1");
}

TEST(WindowBuiltins, HostWindowAndTaskbar) {
  Desktop desktop;
  // SarvikWinGetTitle gives empty text and SarvikWinSetTitle gives 0 in this setting.
  ScriptOutcome outcome = desktop.Run({"$r = SarvikWinGetTitle() & \"/\" & SarvikWinSetTitle(\"x\")"});
  EXPECT_EQ(outcome.result, "/0");
  // Without a Shell_TrayWnd window, WinMinimizeAll gives 0 and sets @error to 1.
  outcome = desktop.Run({"$r = WinMinimizeAll() & \"/\" & @error"});
  EXPECT_EQ(outcome.result, "0/1");

  const WindowId taskbar = desktop.windows.Add(SimWindowSystem::Make(0, "Shell_TrayWnd", ""));
  // Once the taskbar exists, both calls return 1, and each sends one message to it, with these two
  // wParam values in order.
  outcome = desktop.Run({"$r = WinMinimizeAll() & WinMinimizeAllUndo()"});
  EXPECT_EQ(outcome.result, "11");
  ASSERT_EQ(desktop.windows.messages.size(), 2u);
  EXPECT_EQ(desktop.windows.messages[0].window, taskbar);
  EXPECT_EQ(desktop.windows.messages[0].wParam, 419u);
  EXPECT_EQ(desktop.windows.messages[1].wParam, 416u);
}

}  // namespace
}  // namespace tavrix
