#include "platform/win32/message_box_timeout.h"

#include <windows.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace tavrix {
namespace {

constexpr DWORD kWatchInterval = 10;

BOOL CALLBACK FindDialogWindow(HWND window, LPARAM found) {
  char className[16] = {};
  GetClassNameA(window, className, sizeof(className));
  if (std::strcmp(className, "#32770") != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The message box of a thread: its dialog-class window.
HWND DialogOfThread(DWORD threadId) {
  HWND found = nullptr;
  EnumThreadWindows(threadId, FindDialogWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

int32_t MessageBoxWithTimeout(uint32_t type, const std::string& title, const std::string& text,
                              uint32_t timeoutMilliseconds) {
  if (timeoutMilliseconds == 0) return MessageBoxA(nullptr, text.c_str(), title.c_str(), type);
  std::atomic<bool> closed{false};
  std::atomic<bool> timedOut{false};
  const DWORD boxThread = GetCurrentThreadId();
  // Polls until the box has closed; once the time has passed it ends the box as soon as the
  // box exists.
  std::thread watcher([&closed, &timedOut, boxThread, timeoutMilliseconds] {
    const DWORD start = GetTickCount();
    while (!closed.load()) {
      Sleep(kWatchInterval);
      if (timedOut.load() || GetTickCount() - start < timeoutMilliseconds) continue;
      if (const HWND box = DialogOfThread(boxThread)) {
        timedOut.store(true);
        EndDialog(box, 0);
      }
    }
  });
  const int answer = MessageBoxA(nullptr, text.c_str(), title.c_str(), type);
  closed.store(true);
  watcher.join();
  if (timedOut.load()) return -1;
  return answer;
}

}  // namespace tavrix
