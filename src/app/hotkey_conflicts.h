#pragma once
// Whether a robot's start and end hotkeys collide with other robots' keys: a start key belongs
// to one robot and is nobody's end key, while robots may share an end key. The robot being
// edited is not compared with itself. Hotkey text is compared ignoring letter case.

#include <string>

#include "app/robot_store.h"

namespace tavrix {

// Empty when `hotkeyText` may be the start key, else the message that says why not.
std::string StartKeyRefusal(const RobotStore& store, const std::string& hotkeyText);
// Empty when `hotkeyText` may be the end key, else the message that says why not.
std::string EndKeyRefusal(const RobotStore& store, const std::string& hotkeyText);

}  // namespace tavrix
