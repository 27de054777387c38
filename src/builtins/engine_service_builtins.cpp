/*
 * Gives scripts access to engine services: the break flag, calling a user function by name,
 * reading a variable by name, and the adlib function with its interval. Each looks a name up
 * through context.Script() and either acts on what it finds or reports that the lookup failed.
 */
#include "builtins/engine_service_builtins.h"

#include "engine/builtin_context.h"
#include "engine/function_definition.h"
#include "engine/messages.h"
#include "engine/variable_table.h"

namespace tavrix {
namespace {

constexpr uint32_t kDefaultAdLibInterval = 250;

}  // namespace

// The flag is kept for scripts that set it; the tray menu that would honour it does not exist.
int BreakBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  context.Script().SetBreakFlag(arguments[0].AsInteger());
  return 0;
}

int CallFunctionBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  const FunctionDefinition* function = context.Script().FindFunctionByName(arguments[0].AsText());
  // An unknown function only sets error 1 and leaves the result untouched, whereas ADLIBENABLE
  // treats the same case as a fatal error.
  if (function == nullptr) {
    context.SetError(1);
    return 0;
  }
  context.Script().CallWithoutArguments(*function, result);
  return 0;
}

// The variable is named without its "$", as ISDECLARED names it.
int EvalBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  const Variant* variable = context.Script().Variables().Find(arguments[0].AsText(), ScopeSelector::Auto);
  // An unknown variable gives an empty string with error 1.
  if (variable == nullptr) {
    result.SetString("");
    context.SetError(1);
    return 0;
  }
  result = *variable;
  return 0;
}

int AdLibEnableBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  const FunctionDefinition* function = context.Script().FindFunctionByName(arguments[0].AsText());
  if (function == nullptr) {
    context.ReportError(kErrorUnknownFunction, -1);
    return 1;
  }
  AdLibState& adLib = context.Script().AdLib();
  adLib.function = function->name;
  const int32_t interval = arguments.Count() > 1 ? arguments[1].AsInteger() : 0;
  // A missing, zero or negative interval becomes 250. The current clock reading is stored as the
  // last run.
  adLib.interval = interval > 0 ? static_cast<uint32_t>(interval) : kDefaultAdLibInterval;
  adLib.lastRun = context.HostClock().Milliseconds();
  adLib.enabled = true;
  return 0;
}

int AdLibDisableBuiltin(BuiltinContext& context, const BuiltinArguments&, Variant&) {
  // Only the enabled flag is cleared; the function and interval stay until the next ADLIBENABLE
  // replaces them.
  context.Script().AdLib().enabled = false;
  return 0;
}

}  // namespace tavrix
