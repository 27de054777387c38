#pragma once
// The editor's questions answered by the robot store: its name rules and the hotkey conflict
// checks, which skip the robot being edited.

#include "app/hotkey_conflicts.h"
#include "app/robot_store.h"
#include "editor/robot_editor.h"

namespace tavrix {

class StoreEditorHost final : public EditorHost {
 public:
  explicit StoreEditorHost(const RobotStore& store) : store_(store) {}

  std::string NameRefusal(const std::string& name, bool adding) const override {
    return store_.ValidateName(name, adding);
  }
  std::string StartKeyRefusal(const std::string& hotkeyText) const override {
    return tavrix::StartKeyRefusal(store_, hotkeyText);
  }
  std::string EndKeyRefusal(const std::string& hotkeyText) const override {
    return tavrix::EndKeyRefusal(store_, hotkeyText);
  }

 private:
  const RobotStore& store_;
};

}  // namespace tavrix
