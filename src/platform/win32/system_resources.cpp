/*
 * Reads the system's memory figures and turns blocking of the user's keyboard and mouse input on
 * or off.
 */
#include "platform/system_resources.h"

#include <windows.h>

namespace tavrix {

bool ReadMemoryFigures(MemoryFigures& figures) {
  MEMORYSTATUSEX status = {};
  // The size must be set before the call; on failure `figures` is left untouched.
  status.dwLength = sizeof(status);
  if (!GlobalMemoryStatusEx(&status)) return false;
  figures.loadPercent = status.dwMemoryLoad;
  figures.totalPhysical = status.ullTotalPhys;
  figures.availablePhysical = status.ullAvailPhys;
  figures.totalPageFile = status.ullTotalPageFile;
  figures.availablePageFile = status.ullAvailPageFile;
  figures.totalVirtual = status.ullTotalVirtual;
  figures.availableVirtual = status.ullAvailVirtual;
  return true;
}

InputBlocking BlockUserInput(bool block) {
  // Not every system has it: looked up when asked for.
  using BlockInputFunction = BOOL(WINAPI*)(BOOL);
  // GetModuleHandleA only finds user32 when it is already loaded; it does not load it.
  const HMODULE user32 = GetModuleHandleA("user32.dll");
  const auto blockInput =
      user32 == nullptr ? nullptr
                        : reinterpret_cast<BlockInputFunction>(
                              reinterpret_cast<void*>(GetProcAddress(user32, "BlockInput")));
  if (blockInput == nullptr) return InputBlocking::kUnavailable;
  // Three outcomes: no BlockInput function, the call refused, or done.
  return blockInput(block ? TRUE : FALSE) ? InputBlocking::kDone : InputBlocking::kRefused;
}

}  // namespace tavrix
