#include "builtins/engine_service_builtins.h"

#include "engine/messages.h"
#include "engine/script_engine.h"

namespace tavrix {
namespace {

constexpr uint32_t kDefaultAdLibInterval = 250;

}  // namespace

// The flag is kept for scripts that set it; the tray menu that would honour it does not exist.
int BreakBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant&) {
  engine.SetBreakFlag(arguments[0].AsInteger());
  return 0;
}

int CallFunctionBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result) {
  const FunctionDefinition* function = engine.FindFunctionByName(arguments[0].AsText());
  if (function == nullptr) {
    engine.SetError(1);
    return 0;
  }
  engine.CallWithoutArguments(*function, result);
  return 0;
}

// The variable is named without its "$", as ISDECLARED names it.
int EvalBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result) {
  const Variant* variable = engine.Variables().Find(arguments[0].AsText(), ScopeSelector::Auto);
  if (variable == nullptr) {
    result.SetString("");
    engine.SetError(1);
    return 0;
  }
  result = *variable;
  return 0;
}

int AdLibEnableBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant&) {
  const FunctionDefinition* function = engine.FindFunctionByName(arguments[0].AsText());
  if (function == nullptr) {
    engine.ReportError(kErrorUnknownFunction, -1);
    return 1;
  }
  AdLibState& adLib = engine.AdLib();
  adLib.function = function->name;
  const int32_t interval = arguments.Count() > 1 ? arguments[1].AsInteger() : 0;
  adLib.interval = interval > 0 ? static_cast<uint32_t>(interval) : kDefaultAdLibInterval;
  adLib.lastRun = engine.HostClock().Milliseconds();
  adLib.enabled = true;
  return 0;
}

int AdLibDisableBuiltin(ScriptEngine& engine, const BuiltinArguments&, Variant&) {
  engine.AdLib().enabled = false;
  return 0;
}

}  // namespace tavrix
