#include "builtins/window_menu_builtins.h"

#include <cstdint>
#include <string>
#include <vector>

#include "builtins/window_match.h"
#include "engine/builtin_context.h"
#include "platform/window_system.h"

namespace tavrix {
namespace {

constexpr uint32_t kCommandMessage = 0x0111;  // WM_COMMAND
constexpr uintptr_t kMinimizeAllCommand = 419;
constexpr uintptr_t kUndoMinimizeAllCommand = 416;

// The command identifier that the item path names in the menu bar; 0 when a step finds no
// entry, a step before the last opens no submenu, or the last entry opens a submenu.
uint32_t MenuCommand(const WindowSystem& windows, MenuId menu, const BuiltinArguments& arguments) {
  for (size_t index = 2; index < arguments.Count() && menu != 0; ++index) {
    const std::string& item = arguments[index].AsText();
    const std::vector<MenuEntry> entries = windows.MenuEntries(menu);
    const MenuEntry* chosen = nullptr;
    for (const MenuEntry& entry : entries) {
      if (entry.text.compare(0, item.size(), item) == 0) {
        chosen = &entry;
        break;
      }
    }
    if (chosen == nullptr) return 0;
    if (index + 1 == arguments.Count()) return chosen->commandId;
    menu = chosen->submenu;
  }
  return 0;
}

// Posts a command to the taskbar; false when there is no taskbar to take it.
bool CommandTaskbar(BuiltinContext& context, uintptr_t command) {
  WindowSystem& windows = context.Windows();
  const WindowId taskbar = windows.FindByClass("Shell_TrayWnd");
  const bool posted = taskbar != 0 && windows.Post(taskbar, kCommandMessage, command, 0);
  context.HostClock().PreciseSleep(context.Options().WinWaitDelay);
  return posted;
}

}  // namespace

int WinMenuSelectItemBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                             Variant& result) {
  result = Variant::Integer(0);
  SetSearch(context, arguments);
  const WindowId window = MatchWindow(context);
  if (window == 0) return 0;
  WindowSystem& windows = context.Windows();
  const uint32_t command = MenuCommand(windows, windows.MenuBar(window), arguments);
  if (command == 0) return 0;
  // Joined to the window's input, as if the user had chosen the item there.
  const uint32_t current = windows.CurrentThread();
  const uint32_t windowThread = windows.WindowThread(window);
  const bool attached = windowThread != current && WindowAnswers(windows, window) &&
                        windows.AttachThreadInput(current, windowThread, true);
  const bool posted = windows.Post(window, kCommandMessage, command, 0);
  if (attached) windows.AttachThreadInput(current, windowThread, false);
  result = Variant::Integer(posted ? 1 : 0);
  return 0;
}

int WinGetCaretPosBuiltin(BuiltinContext& context, const BuiltinArguments&, Variant& result) {
  WindowSystem& windows = context.Windows();
  const WindowId foreground = windows.ForegroundWindow();
  WindowId owner = 0;
  ScreenPoint point;
  if (foreground == 0 || !windows.Caret(windows.WindowThread(foreground), owner, point)) {
    context.SetError(1);
    return 0;
  }
  // The caret sits in its own window's client area, often a control inside the foreground
  // window: through the screen into the foreground window's client area when asked.
  point = windows.ClientToScreen(owner, point);
  if (context.Options().CaretCoordMode != 1) point = windows.ScreenToClient(foreground, point);
  const int32_t sizes[] = {2};
  if (!result.MakeArray(sizes)) return 0;
  const int32_t first[] = {0};
  const int32_t second[] = {1};
  result.ElementAt(first)->SetInteger(point.x);
  result.ElementAt(second)->SetInteger(point.y);
  return 0;
}

int WinMinimizeAllBuiltin(BuiltinContext& context, const BuiltinArguments&, Variant& result) {
  if (!CommandTaskbar(context, kMinimizeAllCommand)) {
    context.SetError(1);
    result = Variant::Integer(0);
  }
  return 0;
}

int WinMinimizeAllUndoBuiltin(BuiltinContext& context, const BuiltinArguments&, Variant& result) {
  if (!CommandTaskbar(context, kUndoMinimizeAllCommand)) {
    context.SetError(1);
    result = Variant::Integer(0);
  }
  return 0;
}

}  // namespace tavrix
