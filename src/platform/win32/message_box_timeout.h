#pragma once
// A message box that closes itself after a time-out. The system's own time-out box is not
// reliable everywhere, so a watcher thread finds the box among the calling thread's dialogs
// and ends it.

#include <cstdint>
#include <string>

namespace tavrix {

// The code of the button pressed; -1 when the time-out (0: none) passed first; 0 when no box
// could be shown.
int32_t MessageBoxWithTimeout(uint32_t type, const std::string& title, const std::string& text,
                              uint32_t timeoutMilliseconds);

}  // namespace tavrix
