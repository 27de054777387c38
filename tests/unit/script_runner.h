#pragma once
// Runs a whole script over the sim adapters and gives back $r, the error value left by the last
// built-in call and the reports that stopped it.

#include <string>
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

struct ScriptOutcome {
  std::string result;  // $r as text, when the script set it
  int32_t errorCode = 0;
  std::vector<std::string> reports;
  std::vector<SimKeyEvent> keyEvents;  // every key event the run sent
  bool capsLockOn = false;             // CapsLock's state when the run ended
  std::vector<SimMouseEvent> mouseEvents;
  ScreenPoint pointer;                 // where the pointer ended
};

// What the sim host answers during a run, and the robot file the run is prepared for.
struct SimSetting {
  SimEnvironment environment;
  SimSystemInfo system;
  std::string robotPath = "robot.txt";
  bool highResolutionCounter = true;
  SimLayout layout = SimLayout::UnitedStates;
  bool capsLockOn = false;
  SimRegistry* registry = nullptr;  // the host's registry when none is given
  SimProcesses* processes = nullptr;  // the host's processes when none are given
  const Environment* hostEnvironment = nullptr;  // used instead of `environment` when given
  SimWindowSystem* windows = nullptr;  // a desktop without windows when none is given
  SimControlSystem* controls = nullptr;  // controls that answer nothing when none are given
  ScreenPoint pointer;
  ScreenPoint foregroundOrigin;
  uintptr_t cursor = 0;
  SimScreen* screen = nullptr;  // the host's screen when none is given
  SimScriptWindows* scriptWindows = nullptr;  // the host's windows when none are given
  // The engine's clock, for waits on real programs that take real time; the sim clock, which
  // moves only when slept on, when none is given.
  Clock* clock = nullptr;
  bool compileExpressions = true;  // off: every expression is walked token by token
};

// `hotkeys`, when given, receives the script's hotkey registrations; its pressed keys are
// serviced during the run.
inline ScriptOutcome RunScript(const std::vector<std::string>& lines,
                               const SimSetting& setting = {},
                               SimScriptHotkeys* hotkeys = nullptr) {
  SimScriptHotkeys ownHotkeys;
  ScriptLineStore store;
  int32_t number = 0;
  for (const std::string& line : lines) store.AddLine(++number, line);
  store.BuildIndex();
  VariableTable variables;
  SimMessagePump messages;
  SimClock clock;
  clock.counterAvailable = setting.highResolutionCounter;
  SimReportDisplay reports;
  SimKeyboard keyboard(clock, setting.layout);
  keyboard.toggled[20] = setting.capsLockOn;
  SimMouse mouse(clock);
  SimWindowSystem noWindows;
  mouse.pointer = setting.pointer;
  mouse.foregroundOrigin = setting.foregroundOrigin;
  mouse.cursor = setting.cursor;
  BuiltinSharedState builtinState;
  ScriptEngine engine(
      store, variables,
      {messages, setting.clock ? *setting.clock : clock, reports,
       setting.hostEnvironment ? *setting.hostEnvironment : setting.environment, setting.system,
       keyboard, mouse, hotkeys ? *hotkeys : ownHotkeys,
       setting.registry ? *setting.registry : HostRegistry(),
       setting.processes ? *setting.processes : HostProcesses(),
       setting.screen ? static_cast<ScreenPixels&>(*setting.screen) : HostScreenPixels(),
       setting.scriptWindows ? static_cast<ScriptWindows&>(*setting.scriptWindows)
                             : HostScriptWindows(),
       setting.windows ? *setting.windows : noWindows,
       setting.controls ? *setting.controls : HostControlSystem()},
      {StandardBuiltins(), builtinState});
  ScriptOutcome outcome;
  engine.SetCompileExpressions(setting.compileExpressions);
  if (engine.Prepare(setting.robotPath) == 0) engine.Execute(1, true);
  if (Variant* r = variables.Find("r", ScopeSelector::Global)) outcome.result = r->AsText();
  outcome.errorCode = engine.GetErrorCode();
  outcome.reports = reports.reports;
  outcome.keyEvents = keyboard.events;
  outcome.capsLockOn = keyboard.toggled[20];
  outcome.mouseEvents = mouse.events;
  outcome.pointer = mouse.pointer;
  return outcome;
}

}  // namespace tavrix
