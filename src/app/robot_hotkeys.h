#pragma once
// The system-wide hotkeys of enabled robots, registered and withdrawn by hotkey text
// ("Ctrl + Shift + M", "<F11>"). Text that names no usable key registers nothing.

#include <string>

namespace tavrix {

class RobotHotkeys {
 public:
  virtual ~RobotHotkeys() = default;
  virtual void AddHotkey(const std::string& hotkeyText) = 0;
  virtual void DropHotkey(const std::string& hotkeyText) = 0;
};

}  // namespace tavrix
