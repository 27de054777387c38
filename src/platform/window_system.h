#pragma once
// The desktop's windows as the window and control built-ins need them: enumeration of the
// top-level windows and of every descendant, titles, texts and classes, state and rectangles,
// messages (with time-outs for windows that may hang), menus, the caret, activation and the
// threads and processes behind windows. Each build links one host implementation:
// win32/host_window_system.cpp (the real desktop) or posix/host_window_system.cpp (a desktop
// with no windows: nothing is ever found). Tests use sim/sim_window_system.h.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/mouse_input.h"
#include "platform/window_id.h"

namespace tavrix {

// A menu as the core sees it; 0 is no menu.
using MenuId = uintptr_t;

struct WindowRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool operator==(const WindowRect&) const = default;
};

struct MenuEntry {
  std::string text;        // as the menu holds it, any "&" included
  uint32_t commandId = 0;  // 0 for an entry that opens a submenu
  MenuId submenu = 0;      // 0 when the entry opens none
};

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Enumeration. Top-level windows in the system's order (top of the z-order first).
  virtual std::vector<WindowId> TopLevelWindows() const = 0;
  // Every descendant of `window` (children, their children...) in the system's enumeration
  // order; for window 0 every window under the desktop window, top-level ones included.
  virtual std::vector<WindowId> Descendants(WindowId window) const = 0;
  virtual WindowId ForegroundWindow() const = 0;
  // The first top-level window of exactly this class; 0 when there is none.
  virtual WindowId FindByClass(const std::string& className) const = 0;
  virtual bool Exists(WindowId window) const = 0;
  virtual WindowId Parent(WindowId window) const = 0;

  // Texts and classes; long texts are cut at `limit` characters.
  virtual std::string ClassName(WindowId window) const = 0;
  // The system's quick read of a window's caption: never waits on the window's program, and
  // for a control of another program gives its caption, not its contents.
  virtual std::string Caption(WindowId window, size_t limit) const = 0;
  // Asks the window for its text (WM_GETTEXT), which also reaches an edit control's contents.
  // False when the window does not answer within `timeoutMilliseconds` or is hung.
  virtual bool AskText(WindowId window, size_t limit, uint32_t timeoutMilliseconds,
                       std::string& text) = 0;
  // Sets the window's text (WM_SETTEXT); false when the window refused it.
  virtual bool SetText(WindowId window, const std::string& text) = 0;

  // State.
  virtual bool IsVisible(WindowId window) const = 0;
  virtual bool IsEnabled(WindowId window) const = 0;
  virtual bool IsMinimized(WindowId window) const = 0;
  virtual bool IsMaximized(WindowId window) const = 0;
  // True when the window answers a null message within the time and is not hung.
  virtual bool Responds(WindowId window, uint32_t timeoutMilliseconds) = 0;
  // The window's rectangle in screen coordinates.
  virtual bool Rect(WindowId window, WindowRect& rect) const = 0;
  // The client area in its own coordinates: left and top are 0.
  virtual bool ClientRect(WindowId window, WindowRect& rect) const = 0;
  virtual ScreenPoint ClientToScreen(WindowId window, ScreenPoint point) const = 0;
  virtual ScreenPoint ScreenToClient(WindowId window, ScreenPoint point) const = 0;

  // Changes. `command` is one of the system's show codes (0 hide, 3 maximise, 6 minimise,
  // 9 restore...).
  virtual bool SetForeground(WindowId window) = 0;
  virtual void BringToTop(WindowId window) = 0;
  virtual void Show(WindowId window, int32_t command) = 0;
  // Moves and sizes; x and y are screen coordinates for a top-level window, the parent's client
  // coordinates for a child.
  virtual bool Move(WindowId window, int32_t x, int32_t y, int32_t width, int32_t height,
                    bool repaint) = 0;
  // Topmost or not, without moving, sizing or activating the window.
  virtual bool SetTopmost(WindowId window, bool topmost) = 0;
  virtual void Enable(WindowId window, bool enable) = 0;
  // The keyboard focus of the calling thread (and of threads attached to it).
  virtual WindowId Focus() const = 0;
  // Gives the focus; the window that had it before, 0 when none or on failure.
  virtual WindowId SetFocus(WindowId window) = 0;
  // Makes the window the active window of its (attached) thread.
  virtual void SetActive(WindowId window) = 0;

  // Messages.
  virtual bool Post(WindowId window, uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;
  virtual intptr_t Send(WindowId window, uint32_t message, uintptr_t wParam,
                        intptr_t lParam) = 0;
  // Sends with abort-if-hung and a time limit; false when the window did not answer in time.
  virtual bool SendWithTimeout(WindowId window, uint32_t message, uintptr_t wParam,
                               intptr_t lParam, uint32_t timeoutMilliseconds,
                               intptr_t& answer) = 0;
  // Sends with lParam pointing to `text`, terminated (LB_ADDSTRING, CB_FINDSTRING,
  // EM_REPLACESEL...).
  virtual intptr_t SendWithText(WindowId window, uint32_t message, uintptr_t wParam,
                                const std::string& text) = 0;
  // Sends with lParam pointing to a buffer of `capacity` characters whose first 16-bit word
  // holds the capacity (as EM_GETLINE needs); `text` is the buffer up to its first terminator.
  virtual intptr_t SendForText(WindowId window, uint32_t message, uintptr_t wParam,
                               size_t capacity, std::string& text) = 0;
  // The same with the buffer allocated inside the window's own process, for messages the
  // system does not carry across processes (SB_GETTEXT). False when that memory could not be
  // had.
  virtual bool SendForRemoteText(WindowId window, uint32_t message, uintptr_t wParam,
                                 size_t capacity, std::string& text) = 0;

  // Threads and processes.
  virtual uint32_t CurrentThread() const = 0;
  virtual uint32_t WindowThread(WindowId window) const = 0;
  virtual uint32_t ProcessId(WindowId window) const = 0;
  virtual bool AttachThreadInput(uint32_t thread, uint32_t toThread, bool attach) = 0;
  // Ends the window's process with the exit code; false when it could not be opened or ended.
  virtual bool TerminateProcessOf(WindowId window, uint32_t exitCode) = 0;

  // Menus.
  virtual MenuId MenuBar(WindowId window) const = 0;
  virtual std::vector<MenuEntry> MenuEntries(MenuId menu) const = 0;

  // The caret of a thread: the window that shows it and its position in that window's client
  // coordinates. False when the thread shows no caret.
  virtual bool Caret(uint32_t thread, WindowId& owner, ScreenPoint& clientPoint) const = 0;
};

// The desktop of the running system (one implementation per build).
WindowSystem& HostWindowSystem();

}  // namespace tavrix
