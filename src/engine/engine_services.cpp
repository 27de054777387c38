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
  return FindFunction(upper);
}

void ScriptEngine::CallWithoutArguments(const FunctionDefinition& function, Variant& result) {
  const size_t scope = variables_.OpenScope(function.layout);
  variables_.EnterScope(scope);
  ReturnValue = Variant::Integer(0);
  SaveExecute(function.funcLine + 1, false);
  result = ReturnValue;
  variables_.LeaveScope(scope);
}

void ScriptEngine::Delay(uint32_t milliseconds) { WaitFor(kWaitDelay, milliseconds); }

Variant ScriptEngine::Wait(WaitCondition& condition, uint32_t timeoutMilliseconds) {
  waitCondition_ = &condition;
  Variant result = WaitFor(kWaitCondition, timeoutMilliseconds);
  waitCondition_ = nullptr;
  return result;
}

void ScriptEngine::ServiceWaitCondition() {
  if (waitCondition_->Met(ReturnValue)) {
    ReturnFlag = true;
    RunState = kRunning;
  } else if (waitCondition_->CheckedBeforePause()) {
    host_.clock.Sleep(10);
  }
}

Variant ScriptEngine::WaitFor(int32_t kind, uint32_t timeoutMilliseconds) {
  // The wait's execution runs no line, but it must give the line position back as it was.
  const int32_t savedCurrentLine = currentLine_;
  const int32_t savedNextLine = nextLine_;
  waitStart_ = host_.clock.Milliseconds();
  waitTimeout_ = timeoutMilliseconds;
  ReturnValue = Variant::Integer(1);
  RunState = kind;
  Execute(0, false);
  currentLine_ = savedCurrentLine;
  nextLine_ = savedNextLine;
  return ReturnValue;
}

bool ScriptEngine::RunInterruptingFunction(const FunctionDefinition& function) {
  const int32_t interruptedState = RunState;
  // A wait in progress keeps its result in ReturnValue; the function's Return must not
  // become the wait's result.
  const Variant interruptedReturnValue = ReturnValue;
  RunState = kRunning;
  ReturnValue = Variant::Integer(0);
  const size_t scope = variables_.OpenScope(function.layout);
  variables_.EnterScope(scope);
  SaveExecute(function.funcLine + 1, true);
  variables_.LeaveScope(scope);
  ReturnValue = interruptedReturnValue;
  if (RunState == kStopping) return true;
  RunState = interruptedState;
  return false;
}

bool ScriptEngine::ServiceScriptHotkey() {
  int32_t identifier = 0;
  if (!host_.hotkeys.NextPressed(identifier)) return false;
  if (identifier < 0 || identifier >= static_cast<int32_t>(hotkeySlots_.size())) return false;
  const ScriptHotkeySlot& slot = hotkeySlots_[identifier];
  // Slots outlive the script that set them; a function the current script lacks is not run.
  const FunctionDefinition* function = slot.used ? FindFunction(slot.function) : nullptr;
  if (function == nullptr) return false;
  RunInterruptingFunction(*function);
  return true;
}

bool ScriptEngine::ServiceAdLib() {
  if (!adLib_.enabled || adLib_.running) return false;
  const uint32_t now = host_.clock.Milliseconds();
  if (now - adLib_.lastRun < adLib_.interval) return false;
  adLib_.lastRun = now;
  const FunctionDefinition* function = FindFunction(adLib_.function);
  if (function == nullptr) return false;
  adLib_.running = true;
  const bool stopped = RunInterruptingFunction(*function);
  adLib_.running = false;
  return stopped;
}

}  // namespace tavrix
