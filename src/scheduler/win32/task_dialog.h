#pragma once
// The dialog that shows a robot's scheduled task: its trigger in words and its next and last
// run times, with "Modify", "Delete" and "OK".

#include <windows.h>

#include <string>

namespace tavrix {

// Shows the task `taskName` of the robot over `owner` until the user presses OK.
void RunTaskDialog(HWND owner, const std::string& robotName, const std::string& taskName);

}  // namespace tavrix
