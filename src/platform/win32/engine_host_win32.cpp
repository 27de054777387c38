#include "platform/win32/engine_host_win32.h"

#include <windows.h>

#include <string>

namespace tavrix {

bool Win32MessagePump::PumpMessages() {
  const DWORD now = GetTickCount();
  if (pumped_ && now == lastPumpTick_) return true;
  pumped_ = true;
  lastPumpTick_ = now;
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return false;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return true;
}

uint32_t Win32Clock::Milliseconds() { return GetTickCount(); }

void Win32Clock::Sleep(uint32_t milliseconds) { ::Sleep(milliseconds); }

void MessageBoxReportDisplay::ShowError(std::string_view caption, std::string_view text) {
  MessageBoxA(nullptr, std::string(text).c_str(), std::string(caption).c_str(),
              MB_OK | MB_ICONERROR | MB_SYSTEMMODAL | MB_SETFOREGROUND);
}

}  // namespace tavrix
