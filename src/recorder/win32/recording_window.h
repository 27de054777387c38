#pragma once
// The recording window: a small always-on-top dialog with "start", "stop" and the mouse-only
// check box. While it records, the hook library reports the desktop's input to it and the
// recorder turns each report into actions at once.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace tavrix {

// Runs the window modally over `owner`, which it hides while it is open (the owner shows
// itself again). The descriptions recorded when the user pressed "stop"; nothing when the
// window was closed otherwise (its close box or Esc).
std::optional<std::vector<std::string>> RunRecordingWindow(HWND owner);

}  // namespace tavrix
