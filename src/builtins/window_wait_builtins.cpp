/*
 * Waits for a window to exist, close, become active or stop being active. Each built-in loads the
 * shared search from its arguments and wraps the chosen state in a WindowState condition. It hands
 * that condition, with the time-out in milliseconds, to the context's Wait.
 */
#include "builtins/window_wait_builtins.h"

#include <cstdint>

#include "builtins/window_match.h"
#include "engine/builtin_context.h"

namespace tavrix {
namespace {

// The time-out argument in seconds as milliseconds; 0 (none) when absent, 0 or negative.
uint32_t TimeoutArgument(const BuiltinArguments& arguments) {
  // Without a third argument there is no time-out value to read.
  if (arguments.Count() < 3) return 0;
  // A time-out of 2.5 seconds becomes 2500 milliseconds here.
  const double milliseconds = arguments[2].AsNumber() * 1000;
  // The negated test also sends NaN to 0, since every comparison with NaN is false; 0.0004 seconds
  // (0.4 ms) falls below 1 and gives 0 as well.
  if (!(milliseconds >= 1)) return 0;
  // Clamped so that the cast below stays in range: 5,000,000 seconds is 5e9 ms and becomes the
  // largest uint32_t.
  if (milliseconds >= 4294967295.0) return 4294967295u;
  // The cast truncates: 1.9999 seconds is 1999.9 ms and becomes 1999.
  return static_cast<uint32_t>(milliseconds);
}

// The window that the call's search names reaching a state. The search is the built-ins'
// shared one, which a function run during the wait leaves as it was.
class WindowState final : public WaitCondition {
 public:
  WindowState(BuiltinContext& context, WindowWait wait) : context_(context), wait_(wait) {}
  RunStateCode Kind() const override {
    switch (wait_) {
      case WindowWait::kExists: return kWaitWindowExists;
      case WindowWait::kClosed: return kWaitWindowClosed;
      case WindowWait::kActive: return kWaitWindowActive;
      case WindowWait::kNotActive: return kWaitWindowNotActive;
    }
    // Reached only for a value outside the four named ones, so that every path returns a code.
    return kWaitWindowExists;
  }
  // The Variant is ignored; each poll runs the match again with the shared search.
  bool Met(Variant&) override { return WindowWaitConditionMet(context_, wait_); }

 private:
  BuiltinContext& context_;
  WindowWait wait_;
};

int WaitForWindow(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result,
                  WindowWait wait) {
  // This must come before the condition is built, because Met reads the shared search and not the
  // arguments.
  SetSearch(context, arguments);
  WindowState state(context, wait);
  result = context.Wait(state, TimeoutArgument(arguments));
  // Only a result of 1 gets the WinWaitDelay pause, the same pause CommandTaskbar takes after
  // posting; any other result returns at once.
  if (result.AsInteger() == 1) context.HostClock().PreciseSleep(context.Options().WinWaitDelay);
  return 0;
}

}  // namespace

int WinWaitBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  return WaitForWindow(context, arguments, result, WindowWait::kExists);
}

int WinWaitCloseBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                        Variant& result) {
  return WaitForWindow(context, arguments, result, WindowWait::kClosed);
}

int WinWaitActiveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result) {
  return WaitForWindow(context, arguments, result, WindowWait::kActive);
}

int WinWaitNotActiveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                            Variant& result) {
  return WaitForWindow(context, arguments, result, WindowWait::kNotActive);
}

}  // namespace tavrix
