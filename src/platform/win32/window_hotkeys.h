#pragma once
// The program's system-wide hotkeys, registered on its main window; the system posts
// WM_HOTKEY there with the key's atom in wParam.

#include <windows.h>

#include "platform/system_hotkeys.h"

namespace tavrix {

class WindowHotkeys final : public SystemHotkeys {
 public:
  explicit WindowHotkeys(HWND window) : window_(window) {}

  uint32_t AddKeyAtom(const std::string& name) override;
  void DeleteKeyAtom(uint32_t atom) override;
  bool Register(uint32_t id, uint32_t modifiers, int32_t virtualKey) override;
  void Unregister(uint32_t id) override;

 private:
  HWND window_;
};

}  // namespace tavrix
