// Window matching over a small simulated desktop: the title match modes and their special
// forms, text found only in child windows, hidden and hung windows, child search, the
// remembered window, forced activation and the window waits.

#include <gtest/gtest.h>

#include <string>

#include "builtins/window_match.h"
#include "script_runner.h"

namespace tavrix {
namespace {

// Two top-level windows whose titles differ only by case, one with a nested panel, a hung one.
struct Desktop {
  SimWindowSystem windows;
  WindowId editor = 0;
  WindowId editorLower = 0;
  WindowId calculator = 0;
  WindowId panel = 0;
  WindowId hung = 0;

  Desktop() {
    SimWindow editorWindow = SimWindowSystem::Make(0, "Notepad", "Untitled - Notepad");
    editorWindow.rect = {10, 20, 410, 320};
    editorWindow.client = {14, 50, 406, 316};
    editor = windows.Add(editorWindow);
    windows.Add(SimWindowSystem::Make(editor, "Edit", "", "hello world contents"));
    windows.Add(SimWindowSystem::Make(editor, "Button", "OK", "OK"));
    SimWindow hidden = SimWindowSystem::Make(editor, "Static", "secret", "secret");
    hidden.visible = false;
    windows.Add(hidden);
    editorLower = windows.Add(SimWindowSystem::Make(0, "Other", "untitled - notepad"));
    SimWindow calculatorWindow = SimWindowSystem::Make(0, "SciCalc", "Calculator");
    calculatorWindow.thread = 7;
    calculator = windows.Add(calculatorWindow);
    const WindowId frame = windows.Add(SimWindowSystem::Make(calculator, "Frame", ""));
    panel = windows.Add(SimWindowSystem::Make(frame, "Panel", "Inner Panel", "Inner Panel"));
    SimWindow hungWindow = SimWindowSystem::Make(0, "Hung", "Hung App");
    hungWindow.hung = true;
    hungWindow.process = 3;
    hung = windows.Add(hungWindow);
    windows.Add(SimWindowSystem::Make(hung, "Static", "frozen", "frozen"));
    windows.foreground = editorLower;
  }

  ScriptOutcome Run(const std::vector<std::string>& lines) {
    SimSetting setting;
    setting.windows = &windows;
    return RunScript(lines, setting);
  }
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

TEST(WindowMatch, TitleModesSpecialFormsTextAndOptions) {
  Desktop desktop;
  const std::string calculatorHandle = WindowHandleText(desktop.calculator);
  std::string lowerHandle = calculatorHandle;
  for (char& c : lowerHandle) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  struct Case {
    std::string options;  // Opt calls before the search, "" for the defaults
    std::string title;
    std::string text;
    WindowId expected;
  };
  const Case cases[] = {
      {"", "Untitled", "", desktop.editor},
      {"", "untitled", "", desktop.editorLower},
      {"", "Notepad", "", 0},  // a word from the middle
      {"", "Untitled - Notepad and more", "", 0},
      {"Opt(\"WinTitleMatchMode\", 2)", "Notepad", "", desktop.editor},
      {"Opt(\"WinTitleMatchMode\", 2)", "notepad", "", desktop.editorLower},
      {"Opt(\"WinTitleMatchMode\", 3)", "Untitled", "", 0},
      {"Opt(\"WinTitleMatchMode\", 3)", "Untitled - Notepad", "", desktop.editor},
      {"Opt(\"WinTitleMatchMode\", 4)", "Untitled", "", desktop.editor},
      {"Opt(\"WinTitleMatchMode\", 4)", "classname=SciCalc", "", desktop.calculator},
      {"Opt(\"WinTitleMatchMode\", 4)", "CLASSNAME=SciCalc", "", desktop.calculator},
      {"Opt(\"WinTitleMatchMode\", 4)", "classname=scicalc", "", 0},
      {"Opt(\"WinTitleMatchMode\", 4)", "classname=Sci", "", 0},
      {"Opt(\"WinTitleMatchMode\", 4)", "handle=" + calculatorHandle, "", desktop.calculator},
      {"Opt(\"WinTitleMatchMode\", 4)", "Handle=" + lowerHandle, "", desktop.calculator},
      {"Opt(\"WinTitleMatchMode\", 4)", "handle=0", "", 0},
      {"Opt(\"WinTitleMatchMode\", 4)", "ACTIVE", "", desktop.editorLower},
      {"Opt(\"WinTitleMatchMode\", 4)", "classname=Notepad", "hello", desktop.editor},
      // The empty title and text name the foreground window in modes 1 to 3 only.
      {"", "", "", desktop.editorLower},
      {"Opt(\"WinTitleMatchMode\", 3)", "", "", desktop.editorLower},
      {"Opt(\"WinTitleMatchMode\", 4)", "", "", 0},
      // Text: asked contents of children, never the window's own title.
      {"", "Untitled", "hello", desktop.editor},
      {"", "", "world", desktop.editor},
      {"", "Untitled", "Notepad", 0},
      {"", "Untitled", "Hello", 0},
      {"Opt(\"WinTextMatchMode\", 2)", "Untitled", "hello", 0},
      {"Opt(\"WinTextMatchMode\", 2)", "Untitled", "OK", desktop.editor},
      // Hidden children count only when asked for.
      {"", "Untitled", "secret", 0},
      {"Opt(\"WinDetectHiddenText\", 1)", "Untitled", "secret", desktop.editor},
      // A hung window's children are not asked; their captions can still be read.
      {"", "Hung", "frozen", 0},
      {"Opt(\"WinTextMatchMode\", 2)", "Hung", "frozen", desktop.hung},
      {"", "Hung", "", desktop.hung},
      // Child windows at any depth only when searched for.
      {"", "Inner", "", 0},
      {"Opt(\"WinSearchChildren\", 1)", "Inner", "", desktop.panel},
  };
  for (const Case& c : cases) {
    const std::string call =
        "$r = WinGetHandle(" + Quoted(c.title) + ", " + Quoted(c.text) + ")";
    ScriptOutcome outcome = desktop.Run({c.options, call});
    const std::string described = c.options + " " + call;
    EXPECT_TRUE(outcome.reports.empty()) << described;
    EXPECT_EQ(outcome.result, c.expected ? WindowHandleText(c.expected) : "") << described;
    EXPECT_EQ(outcome.errorCode, c.expected ? 0 : 1) << described;
  }
}

TEST(WindowMatch, LastNamesTheLatestSuccessfulMatch) {
  Desktop desktop;
  const std::string calculator = WindowHandleText(desktop.calculator);
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      // Nothing remembered yet.
      {{"Opt(\"WinTitleMatchMode\", 4)", "$r = WinExists(\"last\") & WinExists(\"\")"}, "00"},
      // A failed search keeps the window of the latest success.
      {{"WinExists(\"Calc\")", "WinExists(\"Nothing like it\")", "Opt(\"WinTitleMatchMode\", 4)",
        "$r = WinGetHandle(\"LAST\") & \"/\" & WinGetHandle(\"\")"},
       calculator + "/" + calculator},
      // The text part is not consulted for the remembered window.
      {{"WinExists(\"Calc\")", "Opt(\"WinTitleMatchMode\", 4)",
        "$r = WinGetHandle(\"last\", \"not in there\")"},
       calculator},
  };
  for (const auto& [lines, expected] : cases) {
    EXPECT_EQ(desktop.Run(lines).result, expected) << lines.back();
  }

  // A remembered window whose program has ended is not found again.
  ScriptOutcome ended = desktop.Run({"WinKill(\"Hung\")", "Opt(\"WinTitleMatchMode\", 4)",
                                     "$r = WinExists(\"last\") & WinExists(\"Hung\")"});
  EXPECT_EQ(ended.result, "00");
}

TEST(WindowMatch, ForceActivateRaisesAndFallsBackToJoiningInput) {
  Desktop desktop;
  ScriptOutcome outcome = desktop.Run({"$r = WinActivate(\"Calc\")"});
  EXPECT_EQ(outcome.result, "1");
  EXPECT_EQ(desktop.windows.foreground, desktop.calculator);
  // Raised as well: the system may hand over the foreground without raising.
  EXPECT_EQ(desktop.windows.raised, std::vector<WindowId>{desktop.calculator});
  EXPECT_TRUE(desktop.windows.attachments.empty());
  EXPECT_TRUE(outcome.keyEvents.empty());

  // Refused: the input is joined, Alt pressed twice, and every join undone.
  Desktop refusing;
  refusing.windows[refusing.calculator].minimized = true;
  refusing.windows.foregroundRefused = true;
  outcome = refusing.Run({"$r = WinActivate(\"Calc\")"});
  EXPECT_EQ(outcome.result, "1");
  EXPECT_EQ(refusing.windows[refusing.calculator].lastShowCommand, 9);
  ASSERT_EQ(outcome.keyEvents.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(outcome.keyEvents[i].kind, SimKeyEvent::Kind::Injected);
    EXPECT_EQ(outcome.keyEvents[i].key.virtualKey, 18);
    EXPECT_EQ(outcome.keyEvents[i].key.release, i % 2 == 1);
  }
  const auto& links = refusing.windows.attachments;
  ASSERT_EQ(links.size(), 6u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(links[i].attach);
    EXPECT_FALSE(links[i + 3].attach);
    EXPECT_EQ(links[i].thread, links[i + 3].thread);
    EXPECT_EQ(links[i].toThread, links[i + 3].toThread);
  }
  EXPECT_TRUE(refusing.windows.raised.empty());

  // The foreground window itself is left alone.
  Desktop already;
  already.Run({"WinActivate(\"untitled\")"});
  EXPECT_TRUE(already.windows.raised.empty());
}

TEST(WindowMatch, WaitsEndOnTheirConditionOrTimeOut) {
  Desktop desktop;
  struct Case {
    std::string call;
    std::string expected;  // value, then the elapsed simulated time in ms
  };
  const Case cases[] = {
      {"WinWait(\"Nothing\", \"\", 2)", "0/2000"},
      {"WinWait(\"Calc\", \"\", 2)", "1/260"},  // one 10 ms turn, then WinWaitDelay
      {"WinWaitClose(\"Nothing\")", "1/260"},
      {"WinWaitClose(\"Calc\", \"\", 1)", "0/1000"},
      {"WinWaitActive(\"untitled\")", "1/260"},
      {"WinWaitActive(\"Calc\", \"\", 0.5)", "0/500"},
      {"WinWaitNotActive(\"Calc\")", "1/260"},
      {"WinWaitNotActive(\"untitled\", \"\", 1)", "0/1000"},
  };
  for (const Case& c : cases) {
    ScriptOutcome outcome =
        desktop.Run({"$t = TimerInit()", "$v = " + c.call, "$r = $v & \"/\" & TimerDiff($t)"});
    EXPECT_TRUE(outcome.reports.empty()) << c.call;
    EXPECT_EQ(outcome.result, c.expected) << c.call;
  }
  ScriptOutcome delayed = desktop.Run({"Opt(\"WinWaitDelay\", 0)", "$t = TimerInit()",
                                       "$r = WinWait(\"Calc\") & \"/\" & TimerDiff($t)"});
  EXPECT_EQ(delayed.result, "1/10");
}

// An AdLib function that runs during a wait and searches for other windows leaves the wait
// looking for its own window.
TEST(WindowMatch, InterruptingFunctionsLeaveTheWaitsSearchAsItWas) {
  Desktop desktop;
  ScriptOutcome outcome = desktop.Run({
      "AdLibEnable(\"Other\", 10)",
      "$v = WinWaitClose(\"Hung\", \"\", 1)",
      "$r = $v & \"/\" & $runs",
      "Func Other()",
      "  Global $runs = 1",
      "  WinKill(\"Hung\")",
      "  WinExists(\"Calc\")",
      "EndFunc",
  });
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result, "1/1");
}

// Each function's searches are its own: on return the caller's remembered window is back, at
// every level of nesting.
TEST(WindowMatch, EveryNestedCallGivesBackTheRememberedWindow) {
  Desktop desktop;
  ScriptOutcome outcome = desktop.Run({
      "Opt(\"WinTitleMatchMode\", 4)",
      "WinExists(\"Calculator\")",
      "$a = Outer()",
      "$r = $a & \"/\" & WinGetHandle(\"last\")",
      "Func Outer()",
      "  WinExists(\"Untitled - Notepad\")",
      "  $h = Inner()",
      "  WinExists(\"Untitled - Notepad\")",
      "  Return $h & \",\" & Inner() & \",\" & WinGetHandle(\"last\")",
      "EndFunc",
      "Func Inner()",
      "  WinExists(\"Hung App\")",
      "  Return WinGetHandle(\"last\")",
      "EndFunc",
  });
  EXPECT_TRUE(outcome.reports.empty());
  const std::string hung = WindowHandleText(desktop.hung);
  EXPECT_EQ(outcome.result, hung + "," + hung + "," + WindowHandleText(desktop.editor) + "/" +
                                WindowHandleText(desktop.calculator));
}

}  // namespace
}  // namespace tavrix
