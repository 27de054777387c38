#pragma once
// How the scheduler's dialogs tell the user that the task scheduler refused something.

#include <windows.h>

#include <string>

namespace tavrix {

// "Error code: %d\n\n%s" with the failure's code (the system error inside a Win32 HRESULT, else
// the HRESULT) and the system's text for it.
std::string SchedulerErrorText(HRESULT result);

// Shows the text in a message box with an exclamation icon over `owner`.
void ShowSchedulerError(HWND owner, HRESULT result);

}  // namespace tavrix
