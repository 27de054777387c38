#include "platform/win32/keyboard_input_win32.h"

#include <windows.h>

namespace tavrix {
namespace {

HWND AsWindow(WindowId window) { return reinterpret_cast<HWND>(window); }

}  // namespace

int Win32KeyboardInput::KeyScan(char character) const {
  return static_cast<SHORT>(VkKeyScanExA(character, GetKeyboardLayout(0)));  // -1 stays -1
}

uint16_t Win32KeyboardInput::ScanCode(uint8_t virtualKey) const {
  return static_cast<uint16_t>(MapVirtualKeyA(virtualKey, 0));
}

std::string Win32KeyboardInput::LayoutName() const {
  char name[KL_NAMELENGTH] = {};
  if (!GetKeyboardLayoutNameA(name)) return "";
  return name;
}

void Win32KeyboardInput::Inject(const KeyInjection& key) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key.virtualKey;
  input.ki.wScan = key.scanCode;
  input.ki.dwFlags = (key.extended ? KEYEVENTF_EXTENDEDKEY : 0) | (key.release ? KEYEVENTF_KEYUP : 0);
  SendInput(1, &input, sizeof(input));
}

void Win32KeyboardInput::PostKeyMessage(WindowId window, uint32_t message, uint32_t virtualKey,
                                        uint32_t lParam) {
  PostMessageA(AsWindow(window), message, virtualKey, static_cast<LPARAM>(lParam));
}

bool Win32KeyboardInput::IsToggled(uint8_t virtualKey) const {
  return (GetKeyState(virtualKey) & 1) != 0;
}

bool Win32KeyboardInput::IsDown(uint8_t virtualKey) const {
  return (GetAsyncKeyState(virtualKey) & 0x8000) != 0 || (GetKeyState(virtualKey) & 0x8000) != 0;
}

void Win32KeyboardInput::ClearThreadKeyState(std::span<const uint8_t> virtualKeys) {
  BYTE state[256];
  if (!GetKeyboardState(state)) return;
  for (uint8_t key : virtualKeys) state[key] = 0;
  SetKeyboardState(state);
}

WindowId Win32KeyboardInput::ForegroundWindow() const {
  return reinterpret_cast<WindowId>(GetForegroundWindow());
}

WindowId Win32KeyboardInput::ParentWindow(WindowId window) const {
  return reinterpret_cast<WindowId>(GetParent(AsWindow(window)));
}

void Win32KeyboardInput::Activate(WindowId window) {
  SetForegroundWindow(AsWindow(window));
  BringWindowToTop(AsWindow(window));
}

uint32_t Win32KeyboardInput::CurrentThread() const { return GetCurrentThreadId(); }

uint32_t Win32KeyboardInput::WindowThread(WindowId window) const {
  return GetWindowThreadProcessId(AsWindow(window), nullptr);
}

void Win32KeyboardInput::AttachThreadInput(uint32_t thread, uint32_t toThread, bool attach) {
  ::AttachThreadInput(thread, toThread, attach ? TRUE : FALSE);
}

}  // namespace tavrix
