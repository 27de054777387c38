#pragma once
// The main window's Schedule command for one robot.

#include <windows.h>

#include <string>

namespace tavrix {

// Shows the robot's scheduled task when it has one, else the wizard that makes it.
void OpenRobotSchedule(HWND owner, const std::string& robotName);

}  // namespace tavrix
