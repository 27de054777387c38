#pragma once
// The enabled robots' start and end hotkeys as registered with the system. A key that several
// robots share (robots may share an end key) is registered once and withdrawn only when no
// robot uses it any more; its atom is taken once, when it is registered, and given back with
// it. While the editor is open every key is withdrawn and the robots' changes wait for Resume.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/robot_hotkeys.h"
#include "app/robot_store.h"
#include "platform/keyboard_layout.h"
#include "platform/system_hotkeys.h"

namespace tavrix {

// The key specification of hotkey text as it is registered: "Ctrl + Shift + M" gives "^+m".
std::string HotkeyKeySpec(const std::string& hotkeyText);

class HotkeyRegistry final : public RobotHotkeys {
 public:
  HotkeyRegistry(SystemHotkeys& system, const KeyboardLayout& layout);
  ~HotkeyRegistry() override;
  HotkeyRegistry(const HotkeyRegistry&) = delete;
  HotkeyRegistry& operator=(const HotkeyRegistry&) = delete;

  // One more robot uses the key; text that names no usable key registers nothing.
  void AddHotkey(const std::string& hotkeyText) override;
  // One robot less uses the key.
  void DropHotkey(const std::string& hotkeyText) override;

  // Withdraws every key until Resume; Add and Drop do nothing meanwhile.
  void Suspend();
  // Registers the keys of every enabled robot of the store.
  void Resume(const RobotStore& store);
  bool suspended() const { return suspended_; }
  // Withdraws every key, as the program quits.
  void DropAll();

  // The id the system reports for the key of `hotkeyText`; 0 when it is not registered.
  uint32_t IdOf(const std::string& hotkeyText) const;

  // The hotkey texts whose registration the system refused since the last call; each key is
  // reported once for the life of the registry.
  std::vector<std::string> TakeRefused();

 private:
  struct Registration {
    uint32_t atom = 0;
    int users = 0;
  };
  void Withdraw(const Registration& registration);

  SystemHotkeys& system_;
  const KeyboardLayout& layout_;
  std::map<std::string, Registration> registrations_;  // by key specification
  std::vector<std::string> refused_;
  std::set<std::string> reportedKeySpecs_;
  bool suspended_ = false;
};

}  // namespace tavrix
