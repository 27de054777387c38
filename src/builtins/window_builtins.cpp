/*
 * Built-ins that act on one window, found through the shared search state: each stores its title
 * and text arguments, matches a window, and returns early when none is found. Most changes are
 * followed by the WinWaitDelay pause. The host-window pair works on the engine's own window
 * instead of a search.
 */
#include "builtins/window_builtins.h"

#include <cstdint>

#include "builtins/window_match.h"
#include "engine/builtin_context.h"
#include "platform/window_system.h"

namespace tavrix {
namespace {

constexpr uint32_t kCloseMessage = 0x0010;  // WM_CLOSE
// Passed as SendWithTimeout's timeout; a window that does not answer within it has its process
// terminated.
constexpr uint32_t kKillCloseTimeout = 500;
constexpr size_t kTitleLimit = 32767;

// Storing the search first replaces whatever title and text an earlier built-in left, and a found
// window becomes the remembered one.
WindowId FindWindow(BuiltinContext& context, const BuiltinArguments& arguments) {
  SetSearch(context, arguments);
  return MatchWindow(context);
}

// The pause after a change, so that the window settles before the script goes on.
void PauseAfterChange(BuiltinContext& context) {
  context.HostClock().PreciseSleep(context.Options().WinWaitDelay);
}

}  // namespace

int WinExistsBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  result = Variant::Integer(FindWindow(context, arguments) != 0 ? 1 : 0);
  return 0;
}

int WinActiveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  const WindowId window = FindWindow(context, arguments);
  // Only a found window can be active, so 0 is never compared with a foreground of 0.
  const bool active = window != 0 && window == context.Windows().ForegroundWindow();
  result = Variant::Integer(active ? 1 : 0);
  return 0;
}

int WinActivateBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  const WindowId window = FindWindow(context, arguments);
  if (window == 0) return 0;
  // The pause follows even when ForceActivate fails, because its result is not checked.
  ForceActivate(context, window);
  PauseAfterChange(context);
  return 0;
}

int WinCloseBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  const WindowId window = FindWindow(context, arguments);
  if (window == 0) return 0;
  // Posting does not wait for the window to handle the message, so the window may still exist when
  // the pause ends.
  context.Windows().Post(window, kCloseMessage, 0, 0);
  PauseAfterChange(context);
  return 0;
}

int WinKillBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  const WindowId window = FindWindow(context, arguments);
  if (window == 0) return 0;
  WindowSystem& windows = context.Windows();
  intptr_t answer = 0;
  // A window that does not take its close message at once has its program ended.
  if (!windows.SendWithTimeout(window, kCloseMessage, 0, 0, kKillCloseTimeout, answer)) {
    windows.TerminateProcessOf(window, 0);
  }
  PauseAfterChange(context);
  return 0;
}

int WinSetStateBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  const WindowId window = FindWindow(context, arguments);
  if (window == 0) return 0;
  // The third argument goes to Show unchanged as the show command.
  context.Windows().Show(window, arguments[2].AsInteger());
  PauseAfterChange(context);
  return 0;
}

int WinMoveBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  const WindowId window = FindWindow(context, arguments);
  if (window == 0) return 0;
  WindowSystem& windows = context.Windows();
  WindowRect rect;
  // A window whose rectangle cannot be read is left where it is.
  if (!windows.Rect(window, rect)) return 0;
  // Omitted sizes keep the current ones, so a 300 by 200 window moved with only x and y stays 300
  // by 200.
  const int32_t width = arguments.Count() > 4 ? arguments[4].AsInteger() : rect.Width();
  const int32_t height = arguments.Count() > 5 ? arguments[5].AsInteger() : rect.Height();
  windows.Move(window, arguments[2].AsInteger(), arguments[3].AsInteger(), width, height, true);
  PauseAfterChange(context);
  return 0;
}

int WinSetTitleBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  const WindowId window = FindWindow(context, arguments);
  // Retitling has no pause after it, unlike the other changes.
  if (window != 0) context.Windows().SetText(window, arguments[2].AsText());
  return 0;
}

int WinSetOnTopBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant&) {
  const WindowId window = FindWindow(context, arguments);
  // Only exactly 1 makes the window topmost; any other value, 2 included, turns topmost off.
  if (window != 0) context.Windows().SetTopmost(window, arguments[2].AsInteger() == 1);
  return 0;
}

int HostWinGetTitleBuiltin(BuiltinContext& context, const BuiltinArguments&, Variant& result) {
  const WindowId host = context.Script().HostWindow();
  // Without a host window the title is empty, and no error value is set.
  result = Variant::String(host != 0 ? context.Windows().Caption(host, kTitleLimit) : "");
  return 0;
}

// Without a host window there is no title to set: the value says so.
int HostWinSetTitleBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                           Variant& result) {
  const WindowId host = context.Script().HostWindow();
  // On success the result is left as it came in.
  if (host == 0 || !context.Windows().SetText(host, arguments[0].AsText())) {
    result = Variant::Integer(0);
  }
  return 0;
}

}  // namespace tavrix
