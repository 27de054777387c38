#include "builtins/pause_builtins.h"

#include "engine/script_engine.h"

namespace tavrix {

int DelayBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant&) {
  const int32_t milliseconds = arguments[0].AsInteger();
  if (milliseconds > 0) {
    engine.Delay(static_cast<uint32_t>(milliseconds));
  } else {
    engine.HostClock().Sleep(0);  // yields the processor once
  }
  return 0;
}

int WaitBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant&) {
  engine.HostClock().PreciseSleep(arguments[0].AsInteger());
  return 0;
}

}  // namespace tavrix
