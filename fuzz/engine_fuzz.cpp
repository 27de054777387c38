// The whole engine: arbitrary bytes as a robot's script, prepared and run over the sim host
// (in-memory keyboard, mouse, registry, hotkeys, processes, desktop, screen, script windows and
// clock) within a budget of turns and simulated time. Scripts that name a built-in reaching
// outside the process past the sim host (files, drives, the clipboard, sound, the network,
// input blocking) or EVAL (which could build such a name) are skipped: no fuzz input touches
// the machine.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "builtins/builtin_table.h"
#include "engine/value_memory.h"
#include "engine/script_engine.h"
#include "budget_keyboard.h"
#include "fuzz_budget.h"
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

namespace {

constexpr uint32_t kTurns = 5000;
constexpr uint32_t kMilliseconds = 60000;

constexpr std::string_view kOutsideNames[] = {
    "EVAL", "DRIVE", "CLIP", "SOUND", "CDTRAY", "URLDOWNLOAD", "BLOCKINPUT",
};

bool NamesAnOutsideBuiltin(const std::string& upper) {
  for (std::string_view name : kOutsideNames) {
    if (upper.find(name) != std::string::npos) return true;
  }
  for (const tavrix::BuiltinEntry& entry : tavrix::BuiltinTable) {
    if (entry.family == tavrix::BuiltinFamily::Files &&
        upper.find(entry.name) != std::string::npos) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

}  // namespace

// A script may ask for as much memory as it likes; the engine must end its run with a report
// when the memory is not there. The sanitizers make every value cost more and the fuzzer stops
// at 2 GB, so the value bounds are lowered here.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tavrix::ValueMemory::SetArrayLimit(int64_t{256} * 1024 * 1024);
  tavrix::ValueMemory::SetTextLimit(int64_t{64} * 1024 * 1024);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavrix;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (NamesAnOutsideBuiltin(upper)) return 0;

  ScriptLineStore store;
  int32_t number = 0;
  for (std::string& line : SplitLines(text)) store.AddLine(++number, std::move(line));
  store.BuildIndex();

  FuzzBudget budget(kTurns, kMilliseconds);
  BudgetMessagePump messages(budget);
  BudgetClock clock(budget);
  SimReportDisplay reports;
  SimEnvironment environment;
  environment.Set("PATH", "C:\\Windows");
  SimSystemInfo system;
  SimKeyboard keyboard(clock);
  BudgetKeyboard budgetKeyboard(keyboard, budget);
  SimMouse mouse(clock);
  SimScriptHotkeys hotkeys;
  SimRegistry registry;
  SimProcesses processes;
  SimScreen screen(640, 480);
  SimScriptWindows popups;
  SimWindowSystem desktop;
  VariableTable variables;
  ScriptEngine engine(store, variables,
                      {messages, clock, reports, environment, system, budgetKeyboard, mouse,
                       hotkeys, registry, processes, screen, popups, desktop});
  budget.OnSpent([&engine] { engine.SetStop(); });
  if (engine.Prepare("robot.txt") == 0) engine.Execute(1, true);
  engine.ReleaseHeldKeys();
  return 0;
}
