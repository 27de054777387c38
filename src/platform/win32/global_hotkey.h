#pragma once
// A system-wide hotkey registered for one window, identified by a global atom made from a
// name (a key specification such as "^!p"). The registration is withdrawn and the atom
// released when the object goes.

#include <windows.h>

namespace tavrix {

class GlobalHotkey {
 public:
  GlobalHotkey(HWND window, const char* atomName, UINT modifiers, UINT virtualKey)
      : window_(window), atom_(GlobalAddAtomA(atomName)) {
    registered_ = atom_ != 0 && RegisterHotKey(window_, atom_, modifiers, virtualKey) != FALSE;
  }
  ~GlobalHotkey() {
    if (registered_) UnregisterHotKey(window_, atom_);
    if (atom_ != 0) GlobalDeleteAtom(atom_);
  }
  GlobalHotkey(const GlobalHotkey&) = delete;
  GlobalHotkey& operator=(const GlobalHotkey&) = delete;

  // The id that WM_HOTKEY carries in wParam.
  WPARAM id() const { return atom_; }
  bool registered() const { return registered_; }

 private:
  HWND window_;
  ATOM atom_;
  bool registered_ = false;
};

}  // namespace tavrix
