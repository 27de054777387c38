#pragma once
// "Schedule Robot": the wizard that makes a robot's scheduled task.

#include <windows.h>

#include <string>

namespace tavrix {

// Runs the wizard over `owner` for the robot. True when the task was created (an existing task
// of the robot is replaced); false when the user cancelled.
bool RunScheduleWizard(HWND owner, const std::string& robotName);

}  // namespace tavrix
