// tavrix.dll: while a recording runs, watches the mouse and keyboard input of the whole desktop
// and posts each event the recorder wants to the recording window. The system maps this
// library into every process whose threads receive input and calls the hook procedures there,
// so what those processes must share lives in one shared section. The library keeps no list
// and builds no action; it links nothing of the program.

#include <windows.h>

#include "hook/hook_messages.h"

namespace {

using namespace tavrix;

// One instance for every process that maps the library. The application writes the target,
// the blank rectangle and the mouse-only flag; the hook procedures write the last position
// and the first-event flag. There are no locks: a lost update of the last position can at
// worst report one position twice.
struct SharedState {
  HHOOK mouseHook;
  HHOOK keyboardHook;
  BYTE firstEventPending;
  BYTE mouseOnly;
  LONG blankTop;
  LONG blankBottom;
  LONG blankLeft;
  LONG blankRight;
  LONG lastX;
  LONG lastY;
  HWND target;
};

// Only fully initialised data can be placed in a shared section.
SharedState shared __attribute__((section(".shr"), shared)) = {
    nullptr, nullptr, 1, 0, 0, 0, 0, 0, 0, 0, nullptr};

// The tick of the last event reported from this process; only the process that reports the
// first event starts counting, so events seen elsewhere carry 0.
DWORD lastTick = 0;

DWORD TakeElapsed() {
  if (shared.firstEventPending) {
    shared.firstEventPending = 0;
    lastTick = GetTickCount();
    return 0;
  }
  if (lastTick == 0) return 0;
  const DWORD now = GetTickCount();
  const DWORD elapsed = now - lastTick;
  lastTick = now;
  return elapsed;
}

bool InsideBlankRegion(POINT point) {
  return shared.blankLeft < point.x && point.x < shared.blankRight && shared.blankTop < point.y &&
         point.y < shared.blankBottom;
}

bool IsPointerMove(WPARAM message) {
  return message == mouse_message::kMove || message == mouse_message::kNonClientMove;
}

// Left down and up, the left double click, right down and up, in client or non-client form.
bool IsReportedButton(WPARAM message) {
  const auto inRange = [](WPARAM value) {
    return value >= mouse_message::kLeftDown && value <= mouse_message::kRightUp;
  };
  return inRange(message) || inRange(message + mouse_message::kNonClientOffset);
}

void Post(UINT message, WPARAM wParam, DWORD lParam) {
  PostMessageA(shared.target, message, wParam, static_cast<LPARAM>(lParam));
}

void ReportPointerMove(WPARAM message, POINT point) {
  const bool first = shared.firstEventPending != 0;
  TakeElapsed();
  if (!first && point.x == shared.lastX && point.y == shared.lastY) return;
  shared.lastX = point.x;
  shared.lastY = point.y;
  Post(WM_HOOK_MOUSE, message, PackHookPosition(point.x, point.y));
}

// Removes the hooks the shared state holds, and forgets them.
void RemoveHooks() {
  if (shared.mouseHook) UnhookWindowsHookEx(shared.mouseHook);
  if (shared.keyboardHook) UnhookWindowsHookEx(shared.keyboardHook);
  shared.mouseHook = nullptr;
  shared.keyboardHook = nullptr;
}

}  // namespace

extern "C" {

__declspec(dllexport) LRESULT CALLBACK MouseProc(int code, WPARAM message, LPARAM event) {
  const auto* mouse = reinterpret_cast<const MOUSEHOOKSTRUCT*>(event);
  if (code >= 0 && code != HC_NOREMOVE && mouse && !InsideBlankRegion(mouse->pt)) {
    if (IsPointerMove(message)) {
      ReportPointerMove(message, mouse->pt);
    } else if (IsReportedButton(message)) {
      Post(WM_HOOK_MOUSE, message, TakeElapsed());
    }
  }
  return CallNextHookEx(shared.mouseHook, code, message, event);
}

__declspec(dllexport) LRESULT CALLBACK KeyboardProc(int code, WPARAM key, LPARAM flags) {
  if (code == HC_ACTION && flags != 0) {
    const bool released = (flags & 0x80000000) != 0;
    const bool autoRepeat = (flags & 0x40000000) != 0;
    if (released || !autoRepeat) Post(WM_HOOK_KEY, key, HookKeyParameter(released, TakeElapsed()));
  }
  return CallNextHookEx(shared.keyboardHook, code, key, flags);
}

__declspec(dllexport) BOOL WINAPI InstallHook(HINSTANCE library, HWND target) {
  // Hooks of a recording that never removed them would report every event a second time.
  RemoveHooks();
  shared.target = target;
  shared.mouseHook = SetWindowsHookExA(WH_MOUSE, &MouseProc, library, 0);
  if (shared.mouseOnly) return shared.mouseHook != nullptr;
  shared.keyboardHook = SetWindowsHookExA(WH_KEYBOARD, &KeyboardProc, library, 0);
  return shared.keyboardHook != nullptr;
}

__declspec(dllexport) BOOL WINAPI UninstallHook() {
  BOOL removed = UnhookWindowsHookEx(shared.mouseHook);
  if (!shared.mouseOnly) removed = UnhookWindowsHookEx(shared.keyboardHook);
  shared.mouseHook = nullptr;
  shared.keyboardHook = nullptr;
  return removed;
}

__declspec(dllexport) void WINAPI SetMouseOnly(BOOL mouseOnly) {
  shared.mouseOnly = static_cast<BYTE>(mouseOnly);
}

__declspec(dllexport) void WINAPI SetBlankRegion(LONG left, LONG top, LONG right, LONG bottom) {
  shared.blankLeft = left;
  shared.blankTop = top;
  shared.blankRight = right;
  shared.blankBottom = bottom;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

}  // extern "C"
