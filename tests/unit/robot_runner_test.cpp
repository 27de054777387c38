/*
 * Tests RobotRunner, which runs a robot file on a script engine as many times as its repeat
 * settings say, over simulated keyboard, mouse, clock and report devices. The engine pumps
 * TurnHookPump before each line, so a test can request a stop, change the current directory or
 * quit at a chosen moment. Runner, engine and fixture share one line store and one variable table,
 * so globals outlive a run and the store can be checked empty afterwards. The tests cover repeat
 * counts, stops between lines, errors that end one repetition, refused preparation, directory
 * restore, a single key release and the pairing of TryAccept and RunRobot across threads.
 */
#include "app/robot_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "app/engine_key_releaser.h"
#include "app/robot_file.h"
#include "builtins/builtin_shared_state.h"
#include "builtins/builtin_table.h"
#include "key_events.h"
#include "platform/host_files.h"
#include "platform/sim/sim_engine_host.h"
#include "platform/sim/sim_environment.h"
#include "platform/sim/sim_keyboard.h"
#include "platform/sim/sim_mouse.h"
#include "platform/sim/sim_script_hotkeys.h"
#include "platform/sim/sim_system_info.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::TempFolder;

// Counts its turns and lets a test act between two script lines: the run loop pumps messages
// before it fetches each line. The hook returns false to hand the run loop a quit message.
class TurnHookPump final : public MessagePump {
 public:
  // Counts the turn before running the hook, so the turn limit also holds when no hook is set.
  bool PumpMessages() override {
    ++turns;
    // A stop that never arrives must fail the test, not hang it: the quit message ends any run.
    if (turns > kTurnLimit) return false;
    return onTurn ? onTurn() : true;
  }
  static constexpr int kTurnLimit = 5'000'000;
  std::function<bool()> onTurn;
  // Atomic because the threaded test polls the count while the worker thread runs.
  std::atomic<int> turns{0};
};

// Counts ReleaseHeldKeys calls, so tests can check that held keys are released exactly once.
class CountingKeyReleaser final : public HeldKeyReleaser {
 public:
  void ReleaseHeldKeys() override { ++releases; }
  std::atomic<int> releases{0};
};

// A robot whose every repetition adds one to $count.
const std::vector<std::string> kCounter = {"If Not IsDeclared(\"count\") Then $count = 0",
                                           "$count = $count + 1"};

// Adds more lines after the two counting lines, so count tells how many repetitions got past their
// second line.
std::vector<std::string> CounterThen(std::vector<std::string> more) {
  std::vector<std::string> lines = kCounter;
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// One program's worth of engine, store and runner over the sim host, with robots in a folder.
class RobotRunnerTest : public ::testing::Test {
 protected:
  // Writes the file with FormatRobotFile and returns the full path RunRobot takes.
  std::string WriteRobot(const std::string& name, int32_t repeatOption, int32_t repeatTimes,
                         const std::vector<std::string>& script) {
    Robot robot;
    robot.Name = name;
    robot.StartKey = "None";
    robot.EndKey = "<F11>";
    robot.Enable = 1;
    robot.RepeatOption = repeatOption;
    robot.RepeatTimes = repeatTimes;
    robot.Script = script;
    folder.Write(name + ".txt", FormatRobotFile(robot));
    return folder.File(name + ".txt");
  }

  // Every run here is accepted with TryAccept before RunRobot.
  bool Run(const std::string& path) {
    EXPECT_TRUE(runner.TryAccept());
    return runner.RunRobot(path);
  }

  // A global's value as text, "-" when the runs never made it.
  std::string Global(const std::string& name) {
    Variant* value = variables.Find(name, ScopeSelector::Global);
    return value ? value->AsText() : "-";
  }

  TempFolder folder;
  SimEnvironment environment;
  SimSystemInfo system;
  SimScriptHotkeys hotkeys;
  TurnHookPump messages;
  SimClock clock;
  SimKeyboard keyboard{clock};
  SimMouse mouse{clock};
  SimReportDisplay reports;
  ScriptLineStore store;
  VariableTable variables;
  BuiltinSharedState builtinState;
  ScriptEngine engine{store, variables,
                     {messages, clock, reports, environment, system, keyboard, mouse, hotkeys,
                      HostRegistry(), HostProcesses(), HostScreenPixels(), HostScriptWindows(),
                      HostWindowSystem(), HostControlSystem()},
                     {StandardBuiltins(), builtinState}};
  CountingKeyReleaser keys;
  // The runner shares the engine's store, so after a run the test can check that the store is
  // empty.
  RobotRunner runner{engine, store, keys};
};

TEST_F(RobotRunnerTest, RepeatOptionsSetTheNumberOfExecutions) {
  struct Case {
    int32_t repeatOption;
    int32_t repeatTimes;
    const char* count;
  };
  // RepeatTimes 0 and -2 run nothing, so count stays undeclared and reads "-". Option 2 with 2
  // runs twice, like option 0.
  for (const Case& c : {Case{0, 3, "3"}, Case{0, 1, "1"}, Case{0, 0, "-"}, Case{0, -2, "-"},
                        Case{2, 2, "2"}}) {
    SCOPED_TRACE(::testing::Message() << "RepeatOption " << c.repeatOption << ", RepeatTimes "
                                      << c.repeatTimes);
    // A fresh table per case makes each count start undeclared.
    variables = VariableTable();
    EXPECT_TRUE(Run(WriteRobot("Counter", c.repeatOption, c.repeatTimes, kCounter)));
    EXPECT_EQ(Global("count"), c.count);
    EXPECT_EQ(store.Count(), 0) << "the store is emptied after the run";
    EXPECT_FALSE(runner.Running());
  }
  EXPECT_TRUE(reports.reports.empty());
}

TEST_F(RobotRunnerTest, StopDuringTheSecondOfThreeRepetitionsFinishesItsLineAndSkipsTheThird) {
  const std::string path = WriteRobot("Counter", 0, 3, CounterThen({"$reached = $count"}));
  // The stop arrives right after the second repetition counted, as an end key between lines.
  messages.onTurn = [&] {
    if (Global("count") == "2") runner.RequestStop();
    return true;
  };
  EXPECT_TRUE(Run(path));
  EXPECT_EQ(Global("count"), "2");
  // Repetition 1 set reached to 1. Repetition 2 counted to 2, and the turn before its next line
  // saw the stop, so reached stays 1 and no third repetition starts.
  EXPECT_EQ(Global("reached"), "1") << "the line after the stop must not run";
}

TEST_F(RobotRunnerTest, UntilStoppedRepeatsUntilTheStopRequest) {
  const std::string path = WriteRobot("Endless", 1, 0, kCounter);
  messages.onTurn = [&] {
    if (Global("count") == "5") runner.RequestStop();
    return true;
  };
  EXPECT_TRUE(Run(path));
  EXPECT_EQ(Global("count"), "5");
  // Staying under the limit shows that the stop request, not the turn limit, ended the endless
  // run.
  EXPECT_LT(messages.turns, TurnHookPump::kTurnLimit);
}

TEST_F(RobotRunnerTest, ErrorOrExitEndsOnlyTheCurrentRepetition) {
  struct Case {
    const char* ending;
    size_t reportsPerRepetition;
  };
  // The undeclared read reports one error per repetition and Exit reports none. Either way the
  // line after it never runs, yet the next repetition still starts, so count reaches 3.
  for (const Case& c : {Case{"$x = $undeclared", 1}, Case{"Exit", 0}}) {
    SCOPED_TRACE(c.ending);
    variables = VariableTable();
    reports.reports.clear();
    EXPECT_TRUE(Run(WriteRobot("Ending", 0, 3, CounterThen({c.ending, "$after = 1"}))));
    EXPECT_EQ(Global("count"), "3");
    EXPECT_EQ(Global("after"), "-");
    EXPECT_EQ(reports.reports.size(), 3 * c.reportsPerRepetition);

    // Until stopped: the error comes again on every repetition until the stop request.
    variables = VariableTable();
    reports.reports.clear();
    messages.onTurn = [&] {
      if (Global("count") == "4") runner.RequestStop();
      return true;
    };
    EXPECT_TRUE(Run(WriteRobot("Ending", 1, 0, CounterThen({c.ending, "$after = 1"}))));
    messages.onTurn = nullptr;
    // Repetitions one to three reached their ending line; the fourth was stopped before its
    // ending.
    EXPECT_EQ(Global("count"), "4");
    // The fourth repetition stopped right after it counted, before its ending line.
    EXPECT_EQ(reports.reports.size(), 3 * c.reportsPerRepetition);
  }
}

TEST_F(RobotRunnerTest, RefusedPreparationRunsNothingAndFreesTheRunner) {
  // The unknown function is refused before any line runs, with one report and no repetition.
  EXPECT_FALSE(Run(WriteRobot("Broken", 0, 3, CounterThen({"Missing()"}))));
  ASSERT_EQ(reports.reports.size(), 1u);
  EXPECT_NE(reports.reports[0].find("Unknown function name."), std::string::npos);
  EXPECT_EQ(Global("count"), "-");
  EXPECT_EQ(store.Count(), 0);
  EXPECT_FALSE(runner.Running());
  EXPECT_TRUE(Run(WriteRobot("Counter", 0, 1, kCounter))) << "the next request is accepted";
  EXPECT_EQ(Global("count"), "1");
}

TEST_F(RobotRunnerTest, RobotWithoutScriptLinesEndsAtOnceWhateverItsRepeatOption) {
  for (int32_t repeatOption : {0, 1}) {
    SCOPED_TRACE(repeatOption);
    // A comment-only script, a missing file and a file without a [Script] section all count as a
    // finished run.
    EXPECT_TRUE(Run(WriteRobot("Empty", repeatOption, 5, {"Comment: nothing to run"})));
    EXPECT_TRUE(Run(folder.File("missing.txt")));
    folder.Write("NoSection.txt", "[General]\r\nName=NoSection\r\n");
    EXPECT_TRUE(Run(folder.File("NoSection.txt")));
  }
  // Zero turns across all six calls shows the engine never started a line.
  EXPECT_EQ(messages.turns, 0) << "no execution was started";
  EXPECT_TRUE(reports.reports.empty());
  EXPECT_FALSE(runner.Running());
}

TEST_F(RobotRunnerTest, CurrentDirectoryIsRestoredAfterTheRun) {
  TempFolder elsewhere;
  const std::string before = CurrentDirectory();
  ASSERT_FALSE(before.empty());
  bool changed = false;
  messages.onTurn = [&] {
    // The directory changes from inside the run, so the runner must restore it even though the run
    // ends in an error.
    if (!changed) changed = ChangeCurrentDirectory(elsewhere.Path());
    return true;
  };
  // The run ends with an error, after the directory was changed.
  EXPECT_TRUE(Run(WriteRobot("Mover", 0, 2, CounterThen({"$x = $undeclared"}))));
  ASSERT_TRUE(changed);
  EXPECT_EQ(CurrentDirectory(), before);
}

TEST_F(RobotRunnerTest, HeldKeysAreReleasedOnceAfterEveryKindOfEnding) {
  struct Case {
    const char* ending;
    std::vector<std::string> script;
    int32_t repeatTimes;
    bool stop;
  };
  const std::vector<Case> cases = {
      {"end of script", kCounter, 2, false},
      {"error", CounterThen({"$x = $undeclared"}), 2, false},
      {"Exit", CounterThen({"Exit"}), 2, false},
      {"stop request", kCounter, 1000, true},
      {"refused preparation", CounterThen({"Missing()"}), 2, false},
      {"no repetition", kCounter, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    keys.releases = 0;
    int releasesDuringRun = 0;
    messages.onTurn = [&] {
      // Summed at every turn, so a release made before the run ends would show up here.
      releasesDuringRun += keys.releases;
      if (c.stop && Global("count") == "3") runner.RequestStop();
      return true;
    };
    Run(WriteRobot("Keys", 0, c.repeatTimes, c.script));
    EXPECT_EQ(releasesDuringRun, 0);
    EXPECT_EQ(keys.releases, 1);
  }
  keys.releases = 0;
  // An unreadable file also leads to exactly one release.
  Run(folder.File("missing.txt"));
  EXPECT_EQ(keys.releases, 1) << "unreadable robot file";
}

TEST_F(RobotRunnerTest, StopRequestCountsOnlyForTheAcceptedRun) {
  const std::string path = WriteRobot("Counter", 0, 3, kCounter);

  // An end key pressed while no run exists does not stop the next run.
  runner.RequestStop();
  EXPECT_TRUE(Run(path));
  EXPECT_EQ(Global("count"), "3");

  // One pressed after the request was accepted, before its first line, stops it.
  variables = VariableTable();
  ASSERT_TRUE(runner.TryAccept());
  // A stop made after acceptance but before RunRobot is kept, so no repetition runs.
  runner.RequestStop();
  EXPECT_TRUE(runner.RunRobot(path));
  EXPECT_EQ(Global("count"), "-");
}

TEST_F(RobotRunnerTest, QuitMessageEndsAnEndlessRun) {
  // Returning false hands the run loop a quit message once count is 2, which ends the
  // until-stopped robot.
  messages.onTurn = [&] { return Global("count") != "2"; };
  EXPECT_TRUE(Run(WriteRobot("Endless", 1, 0, kCounter)));
  EXPECT_EQ(Global("count"), "2");
  EXPECT_LT(messages.turns, TurnHookPump::kTurnLimit);
}

TEST_F(RobotRunnerTest, GlobalsOfOneRunRemainForTheNext) {
  // The variable table is not cleared between runs, so the second robot reads shared as 41.
  EXPECT_TRUE(Run(WriteRobot("First", 0, 1, {"$shared = 41"})));
  EXPECT_TRUE(Run(WriteRobot("Second", 0, 1, {"$shared = $shared + 1"})));
  EXPECT_EQ(Global("shared"), "42");
  EXPECT_TRUE(reports.reports.empty());
}

TEST_F(RobotRunnerTest, RunOnAnotherThreadStopsOnRequestAndRefusesASecondRun) {
  const std::string path = WriteRobot("Endless", 1, 0, kCounter);
  ASSERT_TRUE(runner.TryAccept());
  // RunRobot blocks, so it runs on a worker while this thread waits for 1000 turns to be sure the
  // run is under way.
  std::thread worker([&] { runner.RunRobot(path); });
  while (messages.turns < 1000) std::this_thread::yield();

  EXPECT_TRUE(runner.Running());
  // TryAccept refuses while a run holds the runner.
  EXPECT_FALSE(runner.TryAccept()) << "a start key pressed during the run";
  runner.RequestStop();  // the end key, from this thread
  worker.join();

  EXPECT_LT(messages.turns, TurnHookPump::kTurnLimit) << "the run ended by the stop request";
  EXPECT_FALSE(runner.Running());
  EXPECT_EQ(keys.releases, 1);
  // The next request runs in full: the old stop request is forgotten.
  variables = VariableTable();
  EXPECT_TRUE(Run(WriteRobot("Counter", 0, 2, kCounter)));
  EXPECT_EQ(Global("count"), "2");
}

TEST_F(RobotRunnerTest, RequestsRacingFromSeveralThreadsAcceptOneRun) {
  std::atomic<bool> go{false};
  std::atomic<int> accepted{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      while (!go) std::this_thread::yield();
      if (runner.TryAccept()) ++accepted;
    });
  }
  go = true;
  for (std::thread& thread : threads) thread.join();
  // Four threads race at the same moment, and exactly one acceptance must win.
  EXPECT_EQ(accepted, 1);
}

TEST_F(RobotRunnerTest, TheEnginesKeySenderLetsGoOfHeldKeysWhenTheRunEnds) {
  // This releaser lets go of keys through the engine, so the release shows up in the simulated
  // keyboard's events.
  EngineKeyReleaser release(engine);
  RobotRunner releasing{engine, store, release};
  ASSERT_TRUE(releasing.TryAccept());
  // The error stops the run with Ctrl and F1 still down.
  releasing.RunRobot(WriteRobot("Holder", 0, 1, {"Send(\"{CTRLDOWN}{F1 down}a\")", "$x = 1 +"}));
  // The trailing u17 u112 are the releases made when the run ended, one for each key still held
  // down.
  EXPECT_EQ(DescribeKeyEvents(keyboard.events), "d17 d112 dA uA u17 u112");
  EXPECT_FALSE(keyboard.down[17]);
  EXPECT_FALSE(keyboard.down[112]);
}

}  // namespace
}  // namespace tavrix
