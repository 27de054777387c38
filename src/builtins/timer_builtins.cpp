/*
 * Time stamps and elapsed times on the host clock's high-resolution counter: TimerInit returns the
 * raw tick count, and TimerDiff subtracts such a stamp from the current count.
 */
#include "builtins/timer_builtins.h"

#include "engine/builtin_context.h"
#include "engine/messages.h"

namespace tavrix {

int TimerInitBuiltin(BuiltinContext& context, const BuiltinArguments&, Variant& result) {
  int64_t ticks = 0;
  int64_t ticksPerSecond = 0;
  if (!context.HostClock().HighResolutionCounter(ticks, ticksPerSecond)) {
    context.ReportError(kErrorNoPerformanceCounter, -1);
    return 1;
  }
  result.SetNumber(static_cast<double>(ticks));
  return 0;
}

// Milliseconds since a TIMERINIT stamp, with the counter's resolution.
int TimerDiffBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  int64_t ticks = 0;
  int64_t ticksPerSecond = 0;
  if (!context.HostClock().HighResolutionCounter(ticks, ticksPerSecond)) {
    context.ReportError(kErrorNoPerformanceCounter, -1);
    return 1;
  }
  const double elapsed = static_cast<double>(ticks) - arguments[0].AsNumber();
  // Ticks become milliseconds: 25,000,000 elapsed ticks at 10,000,000 per second give 2500.
  result.SetNumber(elapsed / static_cast<double>(ticksPerSecond) * 1000.0);
  return 0;
}

}  // namespace tavrix
