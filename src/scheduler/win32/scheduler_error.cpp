/*
 * Turns a failed HRESULT into the user's message. A Win32 HRESULT is shown by its system code,
 * such as 0x80070050 as 80; anything else is shown by the HRESULT itself.
 */
#include "scheduler/win32/scheduler_error.h"

#include <cstdio>

#include "platform/win32/system_error_text.h"

namespace tavrix {

std::string SchedulerErrorText(HRESULT result) {
  const bool systemError = HRESULT_FACILITY(result) == FACILITY_WIN32;
  const long code = systemError ? static_cast<long>(HRESULT_CODE(result)) : static_cast<long>(result);
  std::string text = SystemErrorText(static_cast<DWORD>(systemError ? code : result));
  char prefix[48];
  std::snprintf(prefix, sizeof prefix, "Error code: %ld\n\n", code);
  return prefix + text;
}

void ShowSchedulerError(HWND owner, HRESULT result) {
  MessageBoxA(owner, SchedulerErrorText(result).c_str(), "Tavrix", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace tavrix
