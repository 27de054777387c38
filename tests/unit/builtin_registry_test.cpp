// The engine knows built-ins only through the table the program hands it: the names it
// tokenises as calls, their argument bounds, their handlers, the state it brackets nested
// executions for, and the waits its loop checks between its services.

#include "engine/builtin_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/builtin_context.h"
#include "engine/messages.h"
#include "engine/script_engine.h"
#include "platform/sim/sim_control_system.h"
#include "platform/sim/sim_engine_host.h"
#include "platform/sim/sim_environment.h"
#include "platform/sim/sim_keyboard.h"
#include "platform/sim/sim_mouse.h"
#include "platform/sim/sim_processes.h"
#include "platform/sim/sim_registry.h"
#include "platform/sim/sim_screen.h"
#include "platform/sim/sim_script_hotkeys.h"
#include "platform/sim/sim_script_windows.h"
#include "platform/sim/sim_system_info.h"
#include "platform/sim/sim_window_system.h"

namespace tavrix {
namespace {

// Handler for TWICE: it returns twice its one argument and, for a negative argument, also sets
// error 3 through the context. Twice(-21) therefore gives -42 with error 3 and no report, so the
// test can see that the handler's result and its error both reach the engine.
int TwiceBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  if (arguments[0].AsInteger() < 0) context.SetError(3);
  result = Variant::Integer(arguments[0].AsInteger() * 2);
  return 0;
}

// Met on the check numbered by the first argument, with the number of checks as its result.
class CountingCondition final : public WaitCondition {
 public:
  // metOnCheck_ is the number of the check on which Met first succeeds; a value of 1 or less
  // succeeds on the very first check.
  explicit CountingCondition(int metOnCheck) : metOnCheck_(metOnCheck) {}
  // Every instance reports the same kind; only the number of checks varies between the cases that
  // use it.
  RunStateCode Kind() const override { return kWaitWindowExists; }
  // Counts each call and returns false until the count reaches metOnCheck_. Then it stores the
  // count as the wait's result: with metOnCheck_ 3, calls 1 and 2 fail and call 3 sets 3 and
  // succeeds.
  bool Met(Variant& result) override {
    if (++checks_ < metOnCheck_) return false;
    result = Variant::Integer(checks_);
    return true;
  }

 private:
  int metOnCheck_;
  // Starts at 0, so the first Met call sees 1.
  int checks_ = 0;
};

// WAITCHECKS(checks, timeout in milliseconds)
int WaitChecksBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                      Variant& result) {
  // The condition lives on the handler's stack, which outlasts the Wait call below because Wait
  // returns before the handler does.
  CountingCondition condition(arguments[0].AsInteger());
  // A time-out of 0 lets the wait run until the condition is met: WaitChecks(3, 0) ends after 30
  // ms with 3, while WaitChecks(100, 50) stops at 50 ms with 0.
  result = context.Wait(condition, static_cast<uint32_t>(arguments[1].AsInteger()));
  return 0;
}

// Met on its first check, with the run state the engine held during the check.
class RunStateProbe final : public WaitCondition {
 public:
  // Keeps a reference to the context, so a probe must not outlive the handler call that built it.
  RunStateProbe(BuiltinContext& context, RunStateCode kind) : context_(context), kind_(kind) {}
  RunStateCode Kind() const override { return kind_; }
  // Succeeds at once and stores the run state the context reports during this check, which the
  // test compares with the kind the probe was given.
  bool Met(Variant& result) override {
    result = Variant::Integer(context_.GetRunState());
    return true;
  }

 private:
  BuiltinContext& context_;
  RunStateCode kind_;
};

// WAITSTATE(kind)
int WaitStateBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  // The kind is taken straight from the script's integer argument.
  RunStateProbe probe(context, static_cast<RunStateCode>(arguments[0].AsInteger()));
  result = context.Wait(probe, 0);
  return 0;
}

// Each entry gives a name, minimum and maximum argument counts, and a handler. Find returns the
// position in this table (TWICE 0, WAITCHECKS 1). Scripts call these names in mixed case, such as
// Twice and WaitChecks, yet still reach them, although Find itself matches only the upper-case
// form.
constexpr BuiltinEntry kTable[] = {
    {"TWICE", 1, 1, TwiceBuiltin},
    {"WAITCHECKS", 2, 2, WaitChecksBuiltin},
    {"WAITSTATE", 1, 1, WaitStateBuiltin},
};

// Counts what the engine tells the built-ins' state.
class RecordingState final : public BuiltinState {
 public:
  // Counted once per Prepare; a single run expects 1.
  void ScriptPrepared() override { ++prepared; }
  // Both increments run: depth follows the current nesting and falls again on each end, while
  // nestedExecutions counts every begin.
  void NestedExecutionBegins() override { ++depth, ++nestedExecutions; }
  void NestedExecutionEnds() override { --depth; }
  int prepared = 0;
  int depth = 0;
  int nestedExecutions = 0;
};

// What RunWithTable gathers after one run. The engine is handed this object's state member itself,
// so the counts it records travel back in the returned value.
struct Outcome {
  std::string result;  // $r after the run
  int32_t errorCode = 0;
  std::vector<std::string> reports;
  uint32_t elapsed = 0;  // simulated milliseconds
  RecordingState state;
};

Outcome RunWithTable(const std::vector<std::string>& lines) {
  ScriptLineStore store;
  int32_t number = 0;
  for (const std::string& line : lines) store.AddLine(++number, line);
  store.BuildIndex();
  VariableTable variables;
  SimMessagePump messages;
  SimClock clock;
  SimReportDisplay reports;
  SimEnvironment environment;
  SimSystemInfo system;
  SimKeyboard keyboard(clock);
  SimMouse mouse(clock);
  SimScriptHotkeys hotkeys;
  SimRegistry registry;
  SimProcesses processes;
  SimScreen screen(64, 64);
  SimScriptWindows popups;
  SimWindowSystem desktop;
  SimControlSystem controls(desktop);
  const BuiltinRegistry builtins(kTable);
  Outcome outcome;
  ScriptEngine engine(store, variables,
                      {messages, clock, reports, environment, system, keyboard, mouse, hotkeys,
                       registry, processes, screen, popups, desktop, controls},
                      {builtins, outcome.state});
  // When preparation fails, nothing executes and $r stays unset.
  if (engine.Prepare("robot.txt") == 0) engine.Execute(1, true);
  // A missing $r leaves the result empty, which the unknown-function test relies on.
  if (const Variant* r = variables.Find("r", ScopeSelector::Global)) outcome.result = r->AsText();
  outcome.errorCode = engine.GetErrorCode();
  outcome.reports = reports.reports;
  outcome.elapsed = clock.now;
  return outcome;
}

// Find is exact: a lower-case spelling or a prefix gives -1.
TEST(BuiltinRegistry, FindsExactUpperCaseNamesOnly) {
  const BuiltinRegistry builtins(kTable);
  EXPECT_EQ(builtins.Find("TWICE"), 0);
  EXPECT_EQ(builtins.Find("WAITCHECKS"), 1);
  EXPECT_EQ(builtins.Find("twice"), -1);
  EXPECT_EQ(builtins.Find("TWIC"), -1);
  // Entry 1 is WAITCHECKS, whose two arguments are both required.
  EXPECT_EQ(builtins.Entry(1).maxParams, 2);
}

TEST(BuiltinRegistry, TheEngineCallsTheHandlersOfTheTableItWasGiven) {
  const Outcome run = RunWithTable({"$r = Twice(-21)"});
  EXPECT_TRUE(run.reports.empty());
  EXPECT_EQ(run.result, "-42");
  EXPECT_EQ(run.errorCode, 3) << "the handler's SetError reaches the engine";
  EXPECT_EQ(run.state.prepared, 1);
}

TEST(BuiltinRegistry, NamesOutsideTheTableAreNoBuiltins) {
  // A standard built-in's name is an unknown user function to an engine not given it.
  const Outcome run = RunWithTable({"$r = StringLen(\"abc\")"});
  ASSERT_EQ(run.reports.size(), 1u);
  EXPECT_NE(run.reports[0].find(MessageText(kErrorUnknownFunction)), std::string::npos)
      << run.reports[0];
  EXPECT_EQ(run.result, "");
}

TEST(BuiltinRegistry, TheTableBoundsTheArgumentCount) {
  // TWICE is bounded to exactly one argument by kTable, so two arguments give one parameter-count
  // report.
  const Outcome run = RunWithTable({"$r = Twice(1, 2)"});
  ASSERT_EQ(run.reports.size(), 1u);
  EXPECT_NE(run.reports[0].find(MessageText(kErrorParameterCount)), std::string::npos)
      << run.reports[0];
}

TEST(BuiltinRegistry, EveryNestedExecutionIsBracketedForTheBuiltinsState) {
  // Outer calls Inner, so two function bodies run nested. The state sees two begins, and depth
  // back at 0 shows each begin was matched by an end.
  const Outcome run = RunWithTable({"Func Inner()", "Return 1", "EndFunc",
                                    "Func Outer()", "Return Inner() + 1", "EndFunc",
                                    "$r = Outer()"});
  EXPECT_TRUE(run.reports.empty());
  EXPECT_EQ(run.result, "2");
  EXPECT_EQ(run.state.nestedExecutions, 2);
  EXPECT_EQ(run.state.depth, 0);
}

TEST(BuiltinRegistry, TheWaitLoopChecksTheConditionAfterEachPauseUntilItIsMetOrTimesOut) {
  struct Case {
    const char* call;
    const char* result;
    uint32_t elapsed;
  };
  const Case cases[] = {
      {"WaitChecks(3, 0)", "3", 30},     // met on the third check, each after a 10 ms pause
      {"WaitChecks(1, 0)", "1", 10},     // even a condition met at once waits one pause
      {"WaitChecks(100, 50)", "0", 50},  // the time-out ends it first, with 0
  };
  // Each run gets its own simulated clock, so elapsed measures only this wait.
  for (const Case& c : cases) {
    const Outcome run = RunWithTable({std::string("$r = ") + c.call});
    EXPECT_TRUE(run.reports.empty()) << c.call;
    EXPECT_EQ(run.result, c.result) << c.call;
    EXPECT_EQ(run.elapsed, c.elapsed) << c.call;
  }
}

TEST(BuiltinRegistry, AWaitHoldsItsConditionsRunStateAndRunsOnAfterwards) {
  // Loops over every kind from kWaitWindowExists to kWaitProcessClosed as consecutive integers.
  // The second line appends "+", which shows that the script keeps running after the wait.
  for (int32_t kind = kWaitWindowExists; kind <= kWaitProcessClosed; ++kind) {
    const Outcome run =
        RunWithTable({"$r = WaitState(" + std::to_string(kind) + ")", "$r = $r & \"+\""});
    EXPECT_TRUE(run.reports.empty()) << kind;
    EXPECT_EQ(run.result, std::to_string(kind) + "+") << kind;
  }
}

}  // namespace
}  // namespace tavrix
