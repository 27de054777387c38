// WINMENUSELECTITEM on a real menu bar: a window of this program with a File menu and an Export
// submenu receives the command of the item the script names. (Wine reads no other program's
// menus, so the window lives here; its commands arrive through this thread's queue.)

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtins/builtin_shared_state.h"
#include "builtins/builtin_table.h"
#include "engine/script_engine.h"
#include "platform/host_engine_services.h"
#include "platform/sim/sim_engine_host.h"
#include "platform/system_info.h"

namespace tavrix {
namespace {

// Filled by the window procedure below and cleared by each MenuWindow, so it holds only the
// commands sent to the current case's window.
std::vector<WPARAM> commands;

LRESULT CALLBACK RecordCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // For a menu command, wParam carries the item's identifier in its low word and 0 in its high
  // word, so the values compare directly with 201, 203 or 212.
  if (message == WM_COMMAND) commands.push_back(wParam);
  return DefWindowProcA(window, message, wParam, lParam);
}

// The menu bar has File, which holds New (201), an Export submenu with As Text (211) and As HTML
// (212), a separator, and Exit (203).
class MenuWindow {
 public:
  MenuWindow() {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = RecordCommands;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TavrixMenuTest";
    // Registration fails on later constructions because the class already exists, but the class
    // registered the first time stays in use.
    RegisterClassA(&windowClass);
    HMENU exportMenu = CreatePopupMenu();
    AppendMenuA(exportMenu, MF_STRING, 211, "As &Text");
    AppendMenuA(exportMenu, MF_STRING, 212, "As &HTML");
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 201, "&New");
    AppendMenuA(file, MF_POPUP, reinterpret_cast<UINT_PTR>(exportMenu), "E&xport");
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file, MF_STRING, 203, "E&xit");
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    window_ = CreateWindowA("TavrixMenuTest", "Tavrix menu test", WS_OVERLAPPEDWINDOW, 40, 40,
                            300, 200, nullptr, bar, windowClass.hInstance, nullptr);
    // The window is shown without taking focus.
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    commands.clear();
  }
  ~MenuWindow() { DestroyWindow(window_); }

 private:
  HWND window_;
};

// Unlike Evaluate, this takes a whole script line and ignores reports; the result comes back in
// $r.
std::string RunOnHost(const std::string& line) {
  ScriptLineStore store;
  store.AddLine(1, line);
  store.BuildIndex();
  VariableTable variables;
  SimReportDisplay reports;
  BuiltinSharedState builtinState;
  ScriptEngine engine(store, variables,
                      {HostMessagePump(), HostClock(), reports, HostEnvironment(),
                       HostSystemInfo(), HostKeyboardInput(), HostMouseInput(),
                       HostScriptHotkeys(), HostRegistry(), HostProcesses(), HostScreenPixels(),
                       HostScriptWindows(), HostWindowSystem(), HostControlSystem()},
                      {StandardBuiltins(), builtinState});
  if (engine.Prepare("robot.txt") == 0) engine.Execute(1, true);
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  const Variant* r = variables.Find("r", ScopeSelector::Global);
  return r ? r->AsText() : "";
}

TEST(WinMenuSelectItem, PostsTheCommandOfTheNamedItem) {
  struct Case {
    const char* items;
    const char* value;
    std::vector<WPARAM> received;
  };
  // "&F" and "E&xi" pick File and Exit as prefixes ("E&xi" cannot match "E&xport"); naming a
  // submenu, using "new" without its ampersand, or going past a command item returns 0 and posts
  // nothing.
  const Case cases[] = {
      {"\"&File\", \"E&xport\", \"As &HTML\"", "1", {212}},
      {"\"&File\", \"&New\"", "1", {201}},
      {"\"&F\", \"E&xi\"", "1", {203}},
      {"\"&File\", \"E&xport\"", "0", {}},
      {"\"&File\", \"new\"", "0", {}},
      {"\"&File\", \"&New\", \"More\"", "0", {}},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh window, which is destroyed at the end of its iteration.
    MenuWindow window;
    const std::string line =
        std::string("$r = WinMenuSelectItem(\"Tavrix menu test\", \"\", ") + c.items + ")";
    EXPECT_EQ(RunOnHost(line), c.value) << c.items;
    EXPECT_EQ(commands, c.received) << c.items;
  }
}

}  // namespace
}  // namespace tavrix
