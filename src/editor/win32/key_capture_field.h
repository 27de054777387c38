#pragma once
// The key capture field: an edit control whose text is set by pressing a key in it, never by
// typing. In hotkey mode it shows the held Ctrl, Shift and Alt before the key's name. Tab,
// Enter and Esc keep their meaning in the dialog, so the field can be left by keyboard.

#include <windows.h>

namespace tavrix {

class KeyCaptureField {
 public:
  // Subclasses the edit control; the subclass goes with the window. False when it failed.
  static bool Attach(HWND edit, bool hotkeyMode);

 private:
  static LRESULT CALLBACK Procedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR hotkeyMode);
};

}  // namespace tavrix
