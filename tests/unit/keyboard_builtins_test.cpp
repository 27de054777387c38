// SEND, KEYSEND, KEYDOWN and KEYUP in scripts over the sim keyboard, the key names that
// KEYSEND and its siblings read, and hotkey text.

#include <gtest/gtest.h>

#include "key_events.h"
#include "keyboard/display_key_names.h"
#include "keyboard/hotkey_text.h"
#include "script_runner.h"

namespace tavrix {
namespace {

// Turns the outcome's key events into one text: "d" marks a press and "u" a release, followed by
// the key. Letter and digit keys show as their characters (dA, d1) and other keys as numbers.
std::string Keys(const ScriptOutcome& outcome) { return DescribeKeyEvents(outcome.keyEvents); }

TEST(KeyboardBuiltins, SendTypesKeyStringsOrRawText) {
  // Each Send returns 1, so the three results joined give "111". Flag 1 types "{a}!" as raw
  // characters, each shifted one wrapped in its own shift press and release. Flag 0 reads "+b" as
  // a key string whose + is a modifier.
  ScriptOutcome outcome = RunScript({"$r = Send(\"^a{ENTER}\")", "$r = $r & Send(\"{a}!\", 1)",
                                     "$r = $r & Send(\"+b\", 0)"});
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result, "111");
  EXPECT_EQ(Keys(outcome),
            "d17 dA uA u17 d13 u13 "
            "d16 d219 u219 u16 dA uA d16 d221 u221 u16 d16 d1 u1 u16 "
            "d16 dB uB u16");
}

TEST(KeyboardBuiltins, SendFollowsTheOptions) {
  SimSetting capsOn;
  capsOn.capsLockOn = true;
  // With SendCapslockMode 0, caps lock is left on and a plain a goes out as one press and release.
  ScriptOutcome outcome = RunScript({"Opt(\"SendCapslockMode\", 0)", "Send(\"a\")"}, capsOn);
  EXPECT_EQ(Keys(outcome), "dA uA");
  EXPECT_TRUE(outcome.capsLockOn);

  // Traced: A goes down at 0 and is held SendKeyDownDelay 3 ms, so it comes up at 3. SendKeyDelay
  // 20 ms passes, B goes down at 23 and comes up at 26.
  ScriptOutcome timed = RunScript(
      {"Opt(\"SendKeyDelay\", 20)", "Opt(\"SendKeyDownDelay\", 3)", "Send(\"ab\")"});
  EXPECT_EQ(DescribeKeyEvents(timed.keyEvents, true), "dA@0 uA@3 dB@23 uB@26");
}

TEST(KeyboardBuiltins, KeySendKeyDownAndKeyUpTakeEditorKeyNames) {
  ScriptOutcome outcome = RunScript({
      "$r = KeySend(\"\", \"\", \"\", \"<F12>\", 2)",
      "$r = $r & KeySend(\"\", \"\", \"\", \"X\")",
      "$r = $r & KeySend(\"\", \"\", \"\", \",\", \"3\")",
      "$r = $r & KeySend(\"\", \"\", \"\", \"X\", 0)",
      "$r = $r & KeySend(\"\", \"\", \"\", \"X\", -2)",
      "$r = $r & KeySend(\"\", \"\", \"\", \"X\", \"\")",
      "$r = $r & KeyDown(\"\", \"\", \"\", \"<L Shift>\", 1)",
      "$r = $r & KeyUp(\"\", \"\", \"\", \"<L Shift>\", 1)",
      "$r = $r & KeySend(\"\", \"\", \"\", \"a\")",  // not a key name: the 9 key
  });
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result, "111111111");
  // The counts 0, -2 and empty text between the commas and the shift add only one more X press and
  // release. Each of the nine calls still adds a 1 to the result.
  EXPECT_EQ(Keys(outcome),
            "d123 u123 d123 u123 dX uX d188 u188 d188 u188 d188 u188 dX uX d160 u160 d9 u9");
}

TEST(KeyboardBuiltins, ANamedWindowThatIsNotThereGetsNoKeys) {
  // The title in the first call and the control in the second both match nothing, so each call
  // returns 0.
  ScriptOutcome outcome = RunScript({"$r = KeySend(\"Untitled\", \"\", \"\", \"X\")",
                                     "$r = $r & KeyDown(\"\", \"\", \"Edit1\", \"X\")"});
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_TRUE(outcome.keyEvents.empty());
  EXPECT_EQ(outcome.result, "00");
}

TEST(KeyNames, NamesAndCodesBothWays) {
  // Empty text marks codes that have no name.
  const std::pair<uint32_t, const char*> names[] = {
      {0, ""},          {7, ""},         {10, ""},          {255, ""},          {256, ""},
      {29, "<NonCovert>"}, {164, "<L Menu>"}, {165, "<R Menu>"}, {108, "<|>"},   {65, "A"},
      {48, "0"},        {100, "<4>"},    {112, "<F1>"},     {135, "<F24>"},     {186, ";"},
      {192, "`"},       {220, "\\"},     {254, "<OemClear>"},
  };
  for (const auto& [code, name] : names) EXPECT_EQ(KeyName(code), name) << code;

  // KeyCode answers 57 for empty, unknown or wrongly cased names, so "<f1>" fails where the
  // capitalised form would succeed.
  const std::pair<const char*, int32_t> codes[] = {
      {"<4>", 100}, {"<5>", 101}, {"a", 57}, {"", 57}, {"<F25>", 57}, {"<f1>", 57},
      {"<F12>", 123}, {"X", 88}, {",", 188}, {"<L Shift>", 160},
  };
  for (const auto& [name, code] : codes) EXPECT_EQ(KeyCode(name), code) << name;

  // Every named code from 0 to 255 must map back to itself, and the loop counts 191 such names.
  int named = 0;
  for (uint32_t code = 0; code < 256; ++code) {
    const std::string name = KeyName(code);
    if (name.empty()) continue;
    ++named;
    EXPECT_EQ(KeyCode(name), static_cast<int32_t>(code)) << name;
  }
  EXPECT_EQ(named, 191);
}

TEST(KeyNames, HotkeyTextBecomesAKeySpecification) {
  // Modifiers come out as ^, + and ! in the order Ctrl, Shift, Alt. A lone letter is lowercased
  // ("Q" gives "q"), while a letter after modifiers keeps its case. Text with modifiers but no key
  // keeps just the signs.
  const std::pair<const char*, const char*> cases[] = {
      {"Ctrl + Shift + Alt + M", "^+!M"}, {"Ctrl + <F2>", "^<F2>"}, {"Shift + Alt + 9", "+!9"},
      {"Ctrl + Alt + <Home>", "^!<Home>"}, {"Ctrl + Shift + ", "^+"}, {"Alt + ", "!"},
      {"<F11>", "<F11>"}, {"Q", "q"}, {";", ";"}, {"None", "None"}, {"", ""},
  };
  for (const auto& [text, keys] : cases) EXPECT_EQ(HotkeyToSendKeys(text), keys) << text;
}

}  // namespace
}  // namespace tavrix
