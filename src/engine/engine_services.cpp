// What the engine does for built-ins beyond one line: calling functions by name, pausing and
// waiting for a condition with the run loop alive, and the script hotkey and AdLib functions
// that interrupt a script.

#include "engine/script_engine.h"

namespace tavrix {

const FunctionDefinition* ScriptEngine::FindFunctionByName(std::string_view name) const {
  std::string upper(name);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return functions_.Find(upper);
}

void ScriptEngine::CallWithoutArguments(const FunctionDefinition& function, Variant& result) {
  const size_t scope = variables_.OpenScope(function.layout);
  variables_.EnterScope(scope);
  run_.ReturnValue = Variant::Integer(0);
  SaveExecute(function.funcLine + 1, false);
  result = run_.ReturnValue;
  variables_.LeaveScope(scope);
}

void ScriptEngine::Delay(uint32_t milliseconds) { WaitFor(kWaitDelay, milliseconds, nullptr); }

Variant ScriptEngine::Wait(WaitCondition& condition, uint32_t timeoutMilliseconds) {
  return WaitFor(condition.Kind(), timeoutMilliseconds, &condition);
}

void ScriptEngine::ServiceWaitCondition() {
  if (frame_.waitCondition->Met(run_.ReturnValue)) {
    run_.ReturnFlag = true;
    run_.RunState = kRunning;
  } else if (frame_.waitCondition->CheckedBeforePause()) {
    host_.clock.Sleep(10);
  }
}

Variant ScriptEngine::WaitFor(int32_t kind, uint32_t timeoutMilliseconds,
                              WaitCondition* condition) {
  // The wait's execution runs no line, but it must give the line position back as it was.
  const ExecutionFrame savedFrame = frame_;
  frame_.waitStart = host_.clock.Milliseconds();
  frame_.waitTimeout = timeoutMilliseconds;
  frame_.waitCondition = condition;
  run_.ReturnValue = Variant::Integer(1);
  run_.RunState = kind;
  Execute(0, false);
  frame_ = savedFrame;
  return run_.ReturnValue;
}

bool ScriptEngine::RunInterruptingFunction(const FunctionDefinition& function) {
  const int32_t interruptedState = run_.RunState;
  // A wait in progress keeps its result in ReturnValue; the function's Return must not
  // become the wait's result.
  const Variant interruptedReturnValue = run_.ReturnValue;
  run_.RunState = kRunning;
  run_.ReturnValue = Variant::Integer(0);
  const size_t scope = variables_.OpenScope(function.layout);
  variables_.EnterScope(scope);
  SaveExecute(function.funcLine + 1, true);
  variables_.LeaveScope(scope);
  run_.ReturnValue = interruptedReturnValue;
  if (run_.RunState == kStopping) return true;
  run_.RunState = interruptedState;
  return false;
}

bool ScriptEngine::RunScriptHotkey(int32_t identifier) {
  const auto slotCount = static_cast<int32_t>(events_.hotkeySlots.size());
  if (identifier < 0 || identifier >= slotCount) return false;
  const ScriptHotkeySlot& slot = events_.hotkeySlots[identifier];
  // Slots outlive the script that set them; a function the current script lacks is not run.
  const FunctionDefinition* function = slot.used ? functions_.Find(slot.function) : nullptr;
  if (function == nullptr) return false;
  RunInterruptingFunction(*function);
  return true;
}

bool ScriptEngine::ServiceAdLib() {
  if (events_.adLib.running) return false;
  const uint32_t now = host_.clock.Milliseconds();
  if (now - events_.adLib.lastRun < events_.adLib.interval) return false;
  events_.adLib.lastRun = now;
  const FunctionDefinition* function = functions_.Find(events_.adLib.function);
  if (function == nullptr) return false;
  events_.adLib.running = true;
  const bool stopped = RunInterruptingFunction(*function);
  events_.adLib.running = false;
  return stopped;
}

}  // namespace tavrix
