#pragma once
// The system's side of the program's hotkeys for tests: an atom table with reference counts,
// the registered keys, and keys that another program holds.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/system_hotkeys.h"

namespace tavrix::testing {

class SystemHotkeyTable final : public SystemHotkeys {
 public:
  uint32_t AddKeyAtom(const std::string& name) override {
    ++atomsAdded;
    auto [entry, added] = atoms.try_emplace(name, Atom{nextAtom, 0});
    if (added) ++nextAtom;
    ++entry->second.references;
    return entry->second.id;
  }
  void DeleteKeyAtom(uint32_t id) override {
    for (auto entry = atoms.begin(); entry != atoms.end(); ++entry) {
      if (entry->second.id == id && --entry->second.references == 0) {
        atoms.erase(entry);
        return;
      }
    }
  }
  bool Register(uint32_t id, uint32_t modifiers, int32_t virtualKey) override {
    if (heldElsewhere.count({modifiers, virtualKey})) return false;
    return registered.try_emplace(id, std::pair{modifiers, virtualKey}).second;
  }
  void Unregister(uint32_t id) override { registered.erase(id); }

  struct Atom {
    uint32_t id;
    int references;
  };
  std::map<std::string, Atom> atoms;
  std::map<uint32_t, std::pair<uint32_t, int32_t>> registered;  // id: modifiers, key
  std::set<std::pair<uint32_t, int32_t>> heldElsewhere;
  uint32_t nextAtom = 0xC000;
  int atomsAdded = 0;
};

}  // namespace tavrix::testing
