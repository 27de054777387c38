#pragma once
// The robot editor as the main window opens it: "Add Robot" or "Edit Robot", modal.

#include <windows.h>

#include <string>

#include "app/robot_file.h"
#include "editor/robot_editor.h"

namespace tavrix {

// Opens the editor over `owner` (null for none) in `mode`; `robot` is the robot to change in
// edit mode and is not used otherwise. The robot is saved into `scriptFolder`, and `host`
// answers the name and hotkey checks. True after a successful save, with the robot as it was
// saved in `saved`; false when the user cancelled or closed the editor.
bool RunRobotEditor(HWND owner, EditorMode mode, const Robot& robot,
                    const std::string& scriptFolder, EditorHost& host, Robot& saved);

}  // namespace tavrix
