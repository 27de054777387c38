// HOTKEYSET over the sim hotkey host: what is registered, replaced and withdrawn, and a
// pressed key running its function between lines.

#include <gtest/gtest.h>

#include "script_runner.h"

namespace tavrix {
namespace {

TEST(HotkeySet, RegistersReplacesAndWithdrawsKeys) {
  SimScriptHotkeys hotkeys;
  ScriptOutcome outcome = RunScript(
      {"$r = HotKeySet(\"^+k\", \"One\")", "$r = $r & HotKeySet(\"!<F5>\", \"One\")",
       "$r = $r & HotKeySet(\"^+k\", \"Two\")",   // same key: the function is replaced
       "$r = $r & HotKeySet(\"!<F5>\")",          // withdrawn
       "$r = $r & HotKeySet(\"!<F5>\")",          // no longer registered
       "$r = $r & HotKeySet(\"<nope>\", \"One\")", "Func One()", "EndFunc", "Func Two()",
       "EndFunc"},
      {}, &hotkeys);
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result, "111100");
  ASSERT_EQ(hotkeys.registered.size(), 1u);
  EXPECT_EQ(hotkeys.registered.at(0), (std::pair<uint32_t, int32_t>{6, 'K'}));
}

TEST(HotkeySet, RefusedKeysFullSlotsAndUnknownFunctions) {
  SimScriptHotkeys refusing;
  refusing.refuseRegistration = true;
  ScriptOutcome refused = RunScript(
      {"$r = HotKeySet(\"^k\", \"F\")", "$r = $r & HotKeySet(\"^k\")", "Func F()", "EndFunc"},
      {}, &refusing);
  EXPECT_EQ(refused.result, "00");  // the failed registration left no slot behind

  SimScriptHotkeys hotkeys;
  // 65 different keys: a to z, then with Ctrl, then with Ctrl and Alt.
  ScriptOutcome full = RunScript({"$r = 0", "For $i = 0 To 64", "$key = Chr(97 + Mod($i, 26))",
                                  "If $i >= 26 Then $key = \"^\" & $key",
                                  "If $i >= 52 Then $key = \"!\" & $key",
                                  "$r = $r + HotKeySet($key, \"F\")", "Next", "Func F()",
                                  "EndFunc"},
                                 {}, &hotkeys);
  EXPECT_EQ(full.result, "64");
  EXPECT_EQ(hotkeys.registered.size(), 64u);

  ScriptOutcome unknown = RunScript({"HotKeySet(\"^k\", \"Missing\")", "$r = 1"});
  ASSERT_EQ(unknown.reports.size(), 1u);
  EXPECT_NE(unknown.reports[0].find("Error: Unknown function name."), std::string::npos);
}

TEST(HotkeySet, APressedKeyRunsItsFunctionBetweenLines) {
  SimScriptHotkeys hotkeys;
  // One press is taken before each line. Slot 5 has no registration and is dropped (twice),
  // then slot 0, registered by the second line, runs its function before the third.
  hotkeys.pressed.Push(5);
  hotkeys.pressed.Push(5);
  hotkeys.pressed.Push(0);
  ScriptOutcome outcome = RunScript(
      {"$r = \"\"", "HotKeySet(\"^k\", \"OnKey\")", "$r = $r & \"b\"", "$r = $r & \"c\"", "Func OnKey()",
       "$r = $r & \"k\"", "EndFunc"},
      {}, &hotkeys);
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result, "kbc");
}

}  // namespace
}  // namespace tavrix
