#include "builtins/pause_builtins.h"

#include <algorithm>

#include "engine/builtin_context.h"

namespace tavrix {
namespace {

// How long a blocking pause sleeps before it looks at the stop request again.
constexpr int64_t kStopCheckMilliseconds = 50;

// Milliseconds since `startTicks` on the high-resolution counter.
int64_t ElapsedMilliseconds(Clock& clock, int64_t startTicks) {
  int64_t now = 0;
  int64_t perSecond = 1;
  clock.HighResolutionCounter(now, perSecond);
  return (now - startTicks) * 1000 / perSecond;
}

}  // namespace

int DelayBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  const int32_t milliseconds = arguments[0].AsInteger();
  if (milliseconds > 0) {
    context.Delay(static_cast<uint32_t>(milliseconds));
  } else {
    context.HostClock().Sleep(0);  // yields the processor once
  }
  return 0;
}

// The script thread blocks, but a long pause still ends on a request to stop the run: it
// sleeps in slices measured against the counter, so that the whole pause stays exact.
int WaitBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  Clock& clock = context.HostClock();
  const int32_t milliseconds = arguments[0].AsInteger();
  int64_t start = 0;
  int64_t perSecond = 0;
  if (milliseconds <= kStopCheckMilliseconds || !clock.HighResolutionCounter(start, perSecond)) {
    clock.PreciseSleep(milliseconds);
    return 0;
  }
  for (int64_t elapsed = 0; elapsed < milliseconds && !context.StopRequested();
       elapsed = ElapsedMilliseconds(clock, start)) {
    clock.PreciseSleep(static_cast<int32_t>(std::min(milliseconds - elapsed, kStopCheckMilliseconds)));
  }
  return 0;
}

}  // namespace tavrix
