// A request to stop the run (the end key, Ctrl+C) arrives while one long built-in call or wait
// is under way: the call ends soon after, and the run ends before its next line.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "builtins/builtin_shared_state.h"
#include "builtins/builtin_table.h"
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

constexpr uint32_t kStopAt = 1000;

// The simulated clock, with the user asking the engine to stop once it reads kStopAt.
class StopRequestingClock final : public Clock {
 public:
  uint32_t Milliseconds() override { return Advance(0); }
  void Sleep(uint32_t milliseconds) override { Advance(milliseconds); }
  void PreciseSleep(int32_t milliseconds) override {
    Advance(milliseconds > 0 ? static_cast<uint32_t>(milliseconds) : 0);
  }
  void SleepUntilCounter(int64_t ticks) override {
    const int64_t remaining = ticks - static_cast<int64_t>(now) * 1000;
    Advance(remaining > 0 ? static_cast<uint32_t>((remaining + 999) / 1000) : 0);
  }
  bool HighResolutionCounter(int64_t& ticks, int64_t& ticksPerSecond) override {
    ticks = static_cast<int64_t>(Advance(0)) * 1000;
    ticksPerSecond = 1000000;
    return true;
  }

  ScriptEngine* engine = nullptr;
  uint32_t now = 0;

 private:
  uint32_t Advance(uint32_t milliseconds) {
    now += milliseconds;
    if (now >= kStopAt && engine != nullptr) engine->SetStop();
    return now;
  }
};

struct StoppedRun {
  uint32_t endedAt = 0;
  bool nextLineRan = false;
};

// Runs the lines, then "$next = 1", over the sim host and the stop requesting clock; with
// `endKeyAfter`, another thread also asks the engine to stop that long after the start, as the
// thread watching the end key does.
StoppedRun RunUntilStopped(const std::vector<std::string>& lines,
                           std::optional<std::chrono::milliseconds> endKeyAfter = {}) {
  ScriptLineStore store;
  int32_t number = 0;
  for (const std::string& line : lines) store.AddLine(++number, line);
  store.AddLine(++number, "$next = 1");
  store.BuildIndex();
  VariableTable variables;
  SimMessagePump messages;
  StopRequestingClock clock;
  SimReportDisplay reports;
  SimEnvironment environment;
  SimSystemInfo system;
  SimKeyboard keyboard(clock);
  SimMouse mouse(clock);
  SimScriptHotkeys hotkeys;
  SimRegistry registry;
  SimProcesses processes;
  SimScreen screen(1280, 1024);
  SimScriptWindows popups;
  SimWindowSystem desktop;
  SimControlSystem controls(desktop);
  BuiltinSharedState builtinState;
  ScriptEngine engine(store, variables,
                      {messages, clock, reports, environment, system, keyboard, mouse, hotkeys,
                       registry, processes, screen, popups, desktop, controls},
                      {StandardBuiltins(), builtinState});
  clock.engine = &engine;
  std::thread endKey;
  if (endKeyAfter) {
    endKey = std::thread([&engine, endKeyAfter] {
      std::this_thread::sleep_for(*endKeyAfter);
      engine.SetStop();
    });
  }
  if (engine.Prepare("robot.txt") == 0) engine.Execute(1, true);
  if (endKey.joinable()) endKey.join();
  engine.ReleaseHeldKeys();
  EXPECT_TRUE(reports.reports.empty()) << lines.back();
  for (int key = 1; key < 256; ++key) {
    EXPECT_FALSE(keyboard.IsDown(static_cast<uint8_t>(key))) << key << " after " << lines.back();
  }
  return {clock.now, variables.Find("next", ScopeSelector::Global) != nullptr};
}

TEST(StopRequest, EndsLongSendsClicksAndWaitsSoonAfter) {
  const char* const lines[] = {
      "Send(\"{a 1000000}\")",
      "Send(\"{ENTER 1000000}\")",
      "MouseClick(\"left\", 1000000)",
      "MouseDoubleClick(\"right\", 1000000)",
      "MouseWheel(\"down\", 1000000)",
      "Wait(3600000)",
      "Delay(3600000)",
      "WinWait(\"never there\")",
      "WinWaitActive(\"never there\", \"\", 0)",
      "ProcessWait(\"never-started.exe\")",
  };
  for (const char* line : lines) {
    const StoppedRun run = RunUntilStopped({line});
    EXPECT_FALSE(run.nextLineRan) << line;
    // At most one key or click, or one slice of a pause, after the request.
    EXPECT_LT(run.endedAt, kStopAt + 60) << line;
  }
}

// With both key delays at -1 a send never consults the clock: only the request itself, from
// the thread that watches the end key, can end two billion keys.
TEST(StopRequest, EndsASendWithoutPausesWhenAskedFromAnotherThread) {
  const StoppedRun run = RunUntilStopped(
      {"Opt(\"SendKeyDelay\", -1)", "Opt(\"SendKeyDownDelay\", -1)", "Send(\"{a 2000000000}\")"},
      std::chrono::milliseconds(20));
  EXPECT_FALSE(run.nextLineRan);
}

}  // namespace
}  // namespace tavrix
