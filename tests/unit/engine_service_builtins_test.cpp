// Pauses, timers, calling by name, reading variables by name and AdLib, over the sim clock
// (which moves only when the engine sleeps).

#include <gtest/gtest.h>

#include "script_runner.h"

namespace tavrix {
namespace {

// The AdLib function logs the simulated time of each of its runs.
const std::vector<std::string> kTickFunction = {
    "Func Tick()", "$log = $log & Round(TimerDiff($start)) & \" \"", "EndFunc"};

// Takes the lines by value and appends the Tick function after them, so a test's main code runs
// first and Tick is defined at the end of the script, as the other scripts here define their
// functions.
std::vector<std::string> WithTick(std::vector<std::string> lines) {
  lines.insert(lines.end(), kTickFunction.begin(), kTickFunction.end());
  return lines;
}

// AdLib is due every 100 ms over a 450 ms DELAY, so Tick runs at 100, 200, 300 and 400; since the
// clock only moves while the engine sleeps, each run logs an exact multiple. "tick" finds Func
// Tick, so the name is matched without regard to case.
TEST(Pauses, AdLibRunsDuringDelayButNotDuringWait) {
  ScriptOutcome delay = RunScript(WithTick({"$log = \"\"", "$start = TimerInit()",
                                            "AdLibEnable(\"tick\", 100)", "Delay(450)",
                                            "AdLibDisable()", "$r = $log"}));
  EXPECT_TRUE(delay.reports.empty());
  EXPECT_EQ(delay.result, "100 200 300 400 ");

  // WAIT blocks: the pause passes without AdLib, which catches up once before the next line.
  ScriptOutcome wait = RunScript(WithTick({"$log = \"\"", "$start = TimerInit()",
                                           "AdLibEnable(\"Tick\", 100)", "Wait(450)",
                                           "AdLibDisable()", "$r = $log"}));
  EXPECT_TRUE(wait.reports.empty());
  // A single entry at 450 shows that no run happened during the wait and that the missed runs are
  // not made up one by one.
  EXPECT_EQ(wait.result, "450 ");
}

// Each case times one pause with TimerStart and TimerStop, rounds the elapsed simulated time, and
// checks it against the expected milliseconds; negative pauses act like zero.
TEST(Pauses, DelayAndTimersMeasureTheSameTime) {
  const std::pair<const char*, const char*> cases[] = {
      {"Delay(250)", "250"},  // ten-millisecond turns up to the time-out
      {"Delay(0)", "0"},      // a yield only
      {"Delay(-5)", "0"},
      {"Wait(37)", "37"},     // exact to the millisecond
      {"Wait(-1)", "0"},
  };
  for (const auto& [pause, elapsed] : cases) {
    ScriptOutcome outcome =
        RunScript({"$t = TimerStart()", pause, "$r = Round(TimerStop($t))"});
    EXPECT_TRUE(outcome.reports.empty()) << pause;
    EXPECT_EQ(outcome.result, elapsed) << pause;
  }
}

TEST(Pauses, TimersWithoutACounterAreFatal) {
  SimSetting noCounter;
  noCounter.highResolutionCounter = false;
  for (const char* line : {"$r = TimerInit()", "$r = TimerDiff(0)"}) {
    // The second line only runs if the first one does not stop the script, so an empty $r and a
    // single report show that the error is fatal.
    ScriptOutcome outcome = RunScript({line, "$r = \"not reached\""}, noCounter);
    ASSERT_EQ(outcome.reports.size(), 1u) << line;
    EXPECT_NE(outcome.reports[0].find("Error: Unable to access the CPU performance counter."),
              std::string::npos);
    EXPECT_EQ(outcome.result, "");
  }
}

// Each case gives a label for failure messages, the script lines, the expected $r and the expected
// @error. "answer" reaching Func Answer, and "V" reaching $v, show that both lookups ignore case.
TEST(EngineServices, CallAndEvalByName) {
  struct Case {
    const char* label;
    std::vector<std::string> lines;
    const char* result;
    int32_t errorCode;
  };
  const Case cases[] = {
      {"call returns the function's value", {"$r = Call(\"answer\")", "Func Answer()",
                                             "Return 42", "EndFunc"}, "42", 0},
      {"call runs in its own scope", {"$x = 1", "$r = Call(\"Shadow\") & $x", "Func Shadow()",
                                      "Local $x = 5", "Return $x", "EndFunc"}, "51", 0},
      {"call of a missing function", {"$r = Call(\"Missing\")"}, "1", 1},
      {"eval reads a global", {"$name = \"World\"", "$r = Eval(\"name\")"}, "World", 0},
      {"eval sees the function's local first", {"$v = \"global\"", "$r = Inner()",
                                                "Func Inner()", "Local $v = \"local\"",
                                                "Return Eval(\"V\")", "EndFunc"}, "local", 0},
      {"eval of a missing variable", {"$r = Eval(\"nothing\")"}, "", 1},
  };
  for (const Case& c : cases) {
    ScriptOutcome outcome = RunScript(c.lines);
    EXPECT_TRUE(outcome.reports.empty()) << c.label;
    EXPECT_EQ(outcome.result, c.result) << c.label;
    EXPECT_EQ(outcome.errorCode, c.errorCode) << c.label;
  }
}

// Noisy is due every 20 ms during a 100 ms DELAY. $d must be DELAY's own 1 and @error must stay 0
// despite SetError(99), while $runs must reach at least 4; the exact count is left open.
TEST(EngineServices, AdLibLeavesTheInterruptedWaitAndErrorValueAlone) {
  // The AdLib function returns a value and sets the error value; DELAY's result and the
  // error value its call left must not change because of it.
  ScriptOutcome outcome = RunScript({"$runs = 0", "AdLibEnable(\"Noisy\", 20)",
                                     "$d = Delay(100)", "$r = $d & \",\" & $runs",
                                     "Func Noisy()", "$runs = $runs + 1", "SetError(99)",
                                     "Return 5", "EndFunc"});
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result.substr(0, 2), "1,");
  EXPECT_GE(std::stoi(outcome.result.substr(2)), 4);
  EXPECT_EQ(outcome.errorCode, 0);
}

TEST(EngineServices, AdLibOfAnUnknownFunctionIsFatalAndAnErrorInsideItStopsTheScript) {
  // The unknown name stops the script at AdLibEnable itself, so $r = 1 is never reached.
  ScriptOutcome unknown = RunScript({"AdLibEnable(\"Nope\")", "$r = 1"});
  ASSERT_EQ(unknown.reports.size(), 1u);
  EXPECT_NE(unknown.reports[0].find("Error: Unknown function name."), std::string::npos);
  EXPECT_EQ(unknown.result, "");

  ScriptOutcome failing = RunScript({"$r = 0", "AdLibEnable(\"Broken\", 10)", "While 1",
                                     "Delay(5)", "$r = $r + 1", "WEnd", "Func Broken()",
                                     "$x = $undeclared[1]", "EndFunc"});
  ASSERT_EQ(failing.reports.size(), 1u);
  EXPECT_NE(failing.reports[0].find("Line 8:"), std::string::npos) << failing.reports[0];
}

}  // namespace
}  // namespace tavrix
