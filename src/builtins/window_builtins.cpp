#include "builtins/window_builtins.h"

#include <cstdint>

#include "builtins/window_match.h"
#include "engine/script_engine.h"
#include "platform/window_system.h"

namespace tavrix {
namespace {

constexpr uint32_t kCloseMessage = 0x0010;  // WM_CLOSE
constexpr uint32_t kKillCloseTimeout = 500;
constexpr size_t kTitleLimit = 32767;

WindowId FindWindow(ScriptEngine& engine, const BuiltinArguments& arguments) {
  SetSearch(engine, arguments);
  return MatchWindow(engine);
}

// The pause after a change, so that the window settles before the script goes on.
void PauseAfterChange(ScriptEngine& engine) {
  engine.HostClock().PreciseSleep(engine.Options().WinWaitDelay);
}

}  // namespace

int WinExistsBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result) {
  result = Variant::Integer(FindWindow(engine, arguments) != 0 ? 1 : 0);
  return 0;
}

int WinActiveBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result) {
  const WindowId window = FindWindow(engine, arguments);
  const bool active = window != 0 && window == engine.Windows().ForegroundWindow();
  result = Variant::Integer(active ? 1 : 0);
  return 0;
}

int WinActivateBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant&) {
  const WindowId window = FindWindow(engine, arguments);
  if (window == 0) return 0;
  ForceActivate(engine, window);
  PauseAfterChange(engine);
  return 0;
}

int WinCloseBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant&) {
  const WindowId window = FindWindow(engine, arguments);
  if (window == 0) return 0;
  engine.Windows().Post(window, kCloseMessage, 0, 0);
  PauseAfterChange(engine);
  return 0;
}

int WinKillBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant&) {
  const WindowId window = FindWindow(engine, arguments);
  if (window == 0) return 0;
  WindowSystem& windows = engine.Windows();
  intptr_t answer = 0;
  // A window that does not take its close message at once has its program ended.
  if (!windows.SendWithTimeout(window, kCloseMessage, 0, 0, kKillCloseTimeout, answer)) {
    windows.TerminateProcessOf(window, 0);
  }
  PauseAfterChange(engine);
  return 0;
}

int WinSetStateBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant&) {
  const WindowId window = FindWindow(engine, arguments);
  if (window == 0) return 0;
  engine.Windows().Show(window, arguments[2].AsInteger());
  PauseAfterChange(engine);
  return 0;
}

int WinMoveBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant&) {
  const WindowId window = FindWindow(engine, arguments);
  if (window == 0) return 0;
  WindowSystem& windows = engine.Windows();
  WindowRect rect;
  if (!windows.Rect(window, rect)) return 0;
  const int32_t width = arguments.Count() > 4 ? arguments[4].AsInteger() : rect.Width();
  const int32_t height = arguments.Count() > 5 ? arguments[5].AsInteger() : rect.Height();
  windows.Move(window, arguments[2].AsInteger(), arguments[3].AsInteger(), width, height, true);
  PauseAfterChange(engine);
  return 0;
}

int WinSetTitleBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant&) {
  const WindowId window = FindWindow(engine, arguments);
  if (window != 0) engine.Windows().SetText(window, arguments[2].AsText());
  return 0;
}

int WinSetOnTopBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant&) {
  const WindowId window = FindWindow(engine, arguments);
  if (window != 0) engine.Windows().SetTopmost(window, arguments[2].AsInteger() == 1);
  return 0;
}

int HostWinGetTitleBuiltin(ScriptEngine& engine, const BuiltinArguments&, Variant& result) {
  const WindowId host = engine.HostWindow();
  result = Variant::String(host != 0 ? engine.Windows().Caption(host, kTitleLimit) : "");
  return 0;
}

// Without a host window there is no title to set: the value says so.
int HostWinSetTitleBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                           Variant& result) {
  const WindowId host = engine.HostWindow();
  if (host == 0 || !engine.Windows().SetText(host, arguments[0].AsText())) {
    result = Variant::Integer(0);
  }
  return 0;
}

}  // namespace tavrix
