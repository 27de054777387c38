#include "platform/win32/mouse_input_win32.h"

#include <windows.h>

namespace tavrix {
namespace {

void InjectMouse(DWORD flags, LONG x, LONG y, DWORD data) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dx = x;
  input.mi.dy = y;
  input.mi.mouseData = data;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof(input));
}

// The absolute injection coordinate that lands exactly on a screen coordinate.
LONG ToAbsolute(LONG coordinate, LONG screenSize) {
  const LONGLONG span = screenSize > 1 ? screenSize - 1 : 1;
  return static_cast<LONG>(static_cast<LONGLONG>(coordinate) * 65535 / span);
}

}  // namespace

void Win32MouseInput::InjectAbsoluteMove(int32_t x, int32_t y) {
  InjectMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y, 0);
}

// The button event carries the position the pointer reports: under Wine a bare button event
// now and then landed where the pointer had been before the last move. Where the system is in
// step, this move goes nowhere.
void Win32MouseInput::InjectButton(uint32_t flags) {
  POINT point = {};
  GetCursorPos(&point);
  const ScreenPoint screen = ScreenSize();
  InjectMouse(flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ToAbsolute(point.x, screen.x),
              ToAbsolute(point.y, screen.y), 0);
}

void Win32MouseInput::InjectWheel(int32_t delta) {
  InjectMouse(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(delta));
}

ScreenPoint Win32MouseInput::PointerPosition() const {
  POINT point = {};
  GetCursorPos(&point);
  return {point.x, point.y};
}

ScreenPoint Win32MouseInput::ScreenSize() const {
  RECT desktop = {};
  GetWindowRect(GetDesktopWindow(), &desktop);
  return {desktop.right - desktop.left, desktop.bottom - desktop.top};
}

ScreenPoint Win32MouseInput::ForegroundOrigin() const {
  RECT window = {};
  const HWND foreground = GetForegroundWindow();
  if (foreground == nullptr || !GetWindowRect(foreground, &window)) return {};
  return {window.left, window.top};
}

uintptr_t Win32MouseInput::CurrentCursor() const {
  POINT point = {};
  GetCursorPos(&point);
  const HWND under = WindowFromPoint(point);
  // The cursor is per input thread: join the thread of the window under the pointer to read it.
  const DWORD ownThread = GetCurrentThreadId();
  const DWORD windowThread = under ? GetWindowThreadProcessId(under, nullptr) : 0;
  const bool attach = windowThread != 0 && windowThread != ownThread;
  if (attach) AttachThreadInput(ownThread, windowThread, TRUE);
  const HCURSOR cursor = GetCursor();
  if (attach) AttachThreadInput(ownThread, windowThread, FALSE);
  return reinterpret_cast<uintptr_t>(cursor);
}

uintptr_t Win32MouseInput::SystemCursor(int32_t identifier) const {
  return reinterpret_cast<uintptr_t>(LoadCursorA(nullptr, MAKEINTRESOURCEA(identifier)));
}

}  // namespace tavrix
