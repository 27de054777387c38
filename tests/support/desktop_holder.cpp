// A hidden window that does nothing until it is ended. While it runs, Wine keeps the virtual
// desktop alive, so each test program starts without waiting for the desktop to come back.

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = "TavrixDesktopHolder";
  if (!RegisterClassA(&windowClass)) return 1;
  if (!CreateWindowA(windowClass.lpszClassName, "Tavrix desktop holder", WS_OVERLAPPED, 0, 0, 1, 1,
                     nullptr, nullptr, instance, nullptr)) {
    return 1;
  }
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  return 0;
}
