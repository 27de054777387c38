#include "platform/win32/script_hotkey_host_win32.h"

namespace tavrix {
namespace {

constexpr char kWindowClass[] = "TavrixScriptHost";
constexpr char kWindowTitle[] = "Tavrix Script Host";
// Requests carried to the window's thread, where RegisterHotKey must be called.
constexpr UINT kRegisterMessage = WM_APP + 1;    // wParam slot, lParam modifiers and key
constexpr UINT kUnregisterMessage = WM_APP + 2;  // wParam slot
constexpr WPARAM kSlotCount = 64;

}  // namespace

Win32ScriptHotkeyHost::~Win32ScriptHotkeyHost() {
  if (!thread_.joinable()) return;
  PostMessageA(window_, WM_CLOSE, 0, 0);
  thread_.join();
}

HWND Win32ScriptHotkeyHost::Window() {
  std::call_once(started_, [this] {
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (ready == nullptr) return;
    thread_ = std::thread(&Win32ScriptHotkeyHost::RunWindowThread, this, ready);
    WaitForSingleObject(ready, INFINITE);
    CloseHandle(ready);
    if (window_ == nullptr) thread_.join();
  });
  return window_;
}

bool Win32ScriptHotkeyHost::Register(int32_t slot, uint32_t modifiers, int32_t virtualKey) {
  HWND window = Window();
  if (window == nullptr) return false;
  return SendMessageA(window, kRegisterMessage, static_cast<WPARAM>(slot),
                      MAKELPARAM(modifiers, virtualKey)) != 0;
}

void Win32ScriptHotkeyHost::Unregister(int32_t slot) {
  if (HWND window = Window()) SendMessageA(window, kUnregisterMessage, slot, 0);
}

void Win32ScriptHotkeyHost::RunWindowThread(HANDLE ready) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassA(&windowClass);
  window_ = CreateWindowA(kWindowClass, kWindowTitle, WS_OVERLAPPED, 0, 0, 0, 0, nullptr,
                          nullptr, windowClass.hInstance, this);
  SetEvent(ready);
  if (window_ == nullptr) return;
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
}

LRESULT CALLBACK Win32ScriptHotkeyHost::WindowProcedure(HWND window, UINT message, WPARAM w,
                                                        LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(l);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* host = reinterpret_cast<Win32ScriptHotkeyHost*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  switch (message) {
    case kRegisterMessage:
      return RegisterHotKey(window, static_cast<int>(w), LOWORD(l), HIWORD(l)) ? 1 : 0;
    case kUnregisterMessage:
      UnregisterHotKey(window, static_cast<int>(w));
      return 0;
    case WM_HOTKEY:
      if (host != nullptr && w < kSlotCount) host->pressed_.Push(static_cast<int32_t>(w));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, w, l);
  }
}

}  // namespace tavrix
