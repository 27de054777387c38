#pragma once
// System-wide hotkeys registered on the program's main window, each identified by a global
// atom made from its key specification.

#include <cstdint>
#include <string>

namespace tavrix {

class SystemHotkeys {
 public:
  virtual ~SystemHotkeys() = default;
  // The global atom of `name`, taking one reference; 0 when the atom table refuses it.
  virtual uint32_t AddKeyAtom(const std::string& name) = 0;
  virtual void DeleteKeyAtom(uint32_t atom) = 0;
  // `modifiers`: Alt 1, Ctrl 2, Shift 4, Win 8. False when the system refuses the key, for
  // example because another program holds it.
  virtual bool Register(uint32_t id, uint32_t modifiers, int32_t virtualKey) = 0;
  virtual void Unregister(uint32_t id) = 0;
};

}  // namespace tavrix
