#include "platform/win32/keyboard_input_win32.h"

#include <windows.h>

#include <vector>

namespace tavrix {
namespace {

HWND AsWindow(WindowId window) { return reinterpret_cast<HWND>(window); }

INPUT AsInput(const KeyInjection& key) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key.virtualKey;
  input.ki.wScan = key.scanCode;
  input.ki.dwFlags =
      (key.extended ? KEYEVENTF_EXTENDEDKEY : 0) | (key.release ? KEYEVENTF_KEYUP : 0);
  return input;
}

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
  INPUT input = AsInput(key);
  SendInput(1, &input, sizeof(input));
}

void Win32KeyboardInput::InjectBatch(std::span<const KeyInjection> keys) {
  if (keys.empty()) return;
  std::vector<INPUT> inputs;
  inputs.reserve(keys.size());
  for (const KeyInjection& key : keys) inputs.push_back(AsInput(key));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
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

KeyStates Win32KeyboardInput::ReadKeyStates(std::span<const uint8_t> virtualKeys) const {
  KeyStates states;
  if (virtualKeys.empty()) return states;
  // Wine brings the thread's key state up to date with the input the system has taken in when
  // GetKeyState is called, not when GetKeyboardState is: one of the first, then the whole table
  // from the second, give every key as GetKeyState would.
  GetKeyState(virtualKeys[0]);
  BYTE threadState[256];
  if (!GetKeyboardState(threadState)) {
    return KeyboardInput::ReadKeyStates(virtualKeys);
  }
  for (const uint8_t key : virtualKeys) {
    states.down[key] = (GetAsyncKeyState(key) & 0x8000) != 0 || (threadState[key] & 0x80) != 0;
    states.toggled[key] = (threadState[key] & 1) != 0;
  }
  return states;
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
