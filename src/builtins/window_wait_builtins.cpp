#include "builtins/window_wait_builtins.h"

#include <cstdint>

#include "builtins/window_match.h"
#include "engine/script_engine.h"

namespace tavrix {
namespace {

// The time-out argument in seconds as milliseconds; 0 (none) when absent, 0 or negative.
uint32_t TimeoutArgument(const BuiltinArguments& arguments) {
  if (arguments.Count() < 3) return 0;
  const double milliseconds = arguments[2].AsNumber() * 1000;
  if (!(milliseconds >= 1)) return 0;
  if (milliseconds >= 4294967295.0) return 4294967295u;
  return static_cast<uint32_t>(milliseconds);
}

int WaitForWindow(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result,
                  int32_t kind) {
  SetSearch(engine, arguments);
  result = engine.WaitFor(kind, TimeoutArgument(arguments));
  if (result.AsInteger() == 1) engine.HostClock().PreciseSleep(engine.Options().WinWaitDelay);
  return 0;
}

}  // namespace

int WinWaitBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result) {
  return WaitForWindow(engine, arguments, result, kWaitWindowExists);
}

int WinWaitCloseBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                        Variant& result) {
  return WaitForWindow(engine, arguments, result, kWaitWindowClosed);
}

int WinWaitActiveBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result) {
  return WaitForWindow(engine, arguments, result, kWaitWindowActive);
}

int WinWaitNotActiveBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                            Variant& result) {
  return WaitForWindow(engine, arguments, result, kWaitWindowNotActive);
}

}  // namespace tavrix
