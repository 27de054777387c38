#include "platform/console_interrupt.h"

#include <windows.h>

namespace tavrix {
namespace {

// Written before the handler is installed, only read by it.
ConsoleInterruptAction interruptAction = nullptr;

// The system calls this on a thread of its own.
BOOL WINAPI OnConsoleControl(DWORD controlType) {
  if (controlType != CTRL_C_EVENT && controlType != CTRL_BREAK_EVENT) return FALSE;
  interruptAction();
  return TRUE;
}

}  // namespace

bool CatchConsoleInterrupt(ConsoleInterruptAction action) {
  interruptAction = action;
  return SetConsoleCtrlHandler(OnConsoleControl, TRUE) != 0;
}

}  // namespace tavrix
