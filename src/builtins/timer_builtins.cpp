#include "builtins/timer_builtins.h"

#include "engine/messages.h"
#include "engine/script_engine.h"

namespace tavrix {

int TimerInitBuiltin(ScriptEngine& engine, const BuiltinArguments&, Variant& result) {
  int64_t ticks = 0;
  int64_t ticksPerSecond = 0;
  if (!engine.HostClock().HighResolutionCounter(ticks, ticksPerSecond)) {
    engine.ReportError(kErrorNoPerformanceCounter, -1);
    return 1;
  }
  result.SetNumber(static_cast<double>(ticks));
  return 0;
}

// Milliseconds since a TIMERINIT stamp, with the counter's resolution.
int TimerDiffBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result) {
  int64_t ticks = 0;
  int64_t ticksPerSecond = 0;
  if (!engine.HostClock().HighResolutionCounter(ticks, ticksPerSecond)) {
    engine.ReportError(kErrorNoPerformanceCounter, -1);
    return 1;
  }
  const double elapsed = static_cast<double>(ticks) - arguments[0].AsNumber();
  result.SetNumber(elapsed / static_cast<double>(ticksPerSecond) * 1000.0);
  return 0;
}

}  // namespace tavrix
