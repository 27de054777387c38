#pragma once
// One fuzz input run as a robot's script over the sim host (in-memory keyboard, mouse,
// registry, hotkeys, processes, desktop, screen, script windows and clock) within a budget of
// turns and simulated time. Scripts that name a built-in reaching outside the process past the
// sim host (files, drives, the clipboard, sound, the network, input blocking) or EVAL (which
// could build such a name) are not run: no fuzz input touches the machine.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "budget_keyboard.h"
#include "builtins/builtin_shared_state.h"
#include "builtins/builtin_table.h"
#include "engine/script_engine.h"
#include "engine/value_memory.h"
#include "fuzz_budget.h"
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

// A script may ask for as much memory as it likes; the engine must end its run with a report
// when the memory is not there. The sanitizers make every value cost more and the fuzzer stops
// at 2 GB, so the value bounds are lowered.
inline void LowerValueBoundsForFuzzing() {
  ValueMemory::SetArrayLimit(int64_t{256} * 1024 * 1024);
  ValueMemory::SetTextLimit(int64_t{64} * 1024 * 1024);
}

inline std::string UpperCased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// True when the script names no built-in that reaches outside the sim host.
inline bool IsRunnableFuzzScript(std::string_view text) {
  static constexpr std::string_view kOutsideNames[] = {
      "EVAL", "DRIVE", "CLIP", "SOUND", "CDTRAY", "URLDOWNLOAD", "BLOCKINPUT",
  };
  const std::string upper = UpperCased(text);
  for (std::string_view name : kOutsideNames) {
    if (upper.find(name) != std::string::npos) return false;
  }
  for (int i = 0; i < kBuiltinCount; ++i) {
    const bool inFiles = FamilyOf(i) == BuiltinFamily::Files;
    if (inFiles && upper.find(BuiltinTable[i].name) != std::string::npos) {
      return false;
    }
  }
  return true;
}

inline std::vector<std::string> SplitFuzzLines(std::string_view text) {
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

struct FuzzRunOutcome {
  std::vector<std::string> reports;  // "caption|text"
  std::string globals;               // every global, arrays element by element
};

inline void DescribeValue(const Variant& value, std::string& out) {
  if (value.IsArray()) {
    out += "[";
    int64_t count = 1;
    for (int32_t d = 1; d <= value.DimensionSize(0); ++d) {
      out += std::to_string(value.DimensionSize(d)) + ",";
      count *= value.DimensionSize(d);
    }
    for (int64_t i = 0; i < count; ++i) {
      const Variant* element = value.MadeElement(static_cast<size_t>(i));
      if (element == nullptr) {
        out += "0;";
      } else {
        DescribeValue(*element, out);
        out += ";";
      }
    }
    out += "]";
    return;
  }
  out += value.IsString() ? "s:" : value.IsReference() ? "r:" : "n:";
  out += value.AsText();
}

// Runs the script; `compileExpressions` off leaves every expression to the token walker.
inline FuzzRunOutcome RunFuzzScript(std::string_view text, bool compileExpressions) {
  ScriptLineStore store;
  int32_t number = 0;
  for (std::string& line : SplitFuzzLines(text)) store.AddLine(++number, std::move(line));
  store.BuildIndex();

  constexpr uint32_t kTurns = 5000;
  constexpr uint32_t kMilliseconds = 60000;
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
  SimControlSystem controls(desktop);
  BuiltinSharedState builtinState;
  ScriptEngine engine(store, variables,
                      {messages, clock, reports, environment, system, budgetKeyboard, mouse,
                       hotkeys, registry, processes, screen, popups, desktop, controls},
                      {StandardBuiltins(), builtinState});
  engine.SetCompileExpressions(compileExpressions);
  budget.OnSpent([&engine] { engine.SetStop(); });
  if (engine.Prepare("robot.txt") == 0) engine.Execute(1, true);
  engine.ReleaseHeldKeys();

  FuzzRunOutcome outcome{std::move(reports.reports), {}};
  for (const auto& [name, value] : variables.GlobalsByName()) {
    outcome.globals.append(name);
    outcome.globals += '=';
    DescribeValue(*value, outcome.globals);
    outcome.globals += '\n';
  }
  return outcome;
}

}  // namespace tavrix
