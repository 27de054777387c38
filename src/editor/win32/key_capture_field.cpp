#include "editor/win32/key_capture_field.h"

#include <commctrl.h>

#include <string>

#include "editor/key_capture.h"
#include "ui/win32/control_text.h"

namespace tavrix {
namespace {

constexpr UINT_PTR kSubclassId = 1;

bool IsHeld(int virtualKey) { return GetKeyState(virtualKey) < 0; }

// The keys the dialog keeps for itself: Tab always moves between fields; Enter and Esc save
// and cancel from a hotkey field, where they cannot be hotkeys, but a key field captures them,
// as pressing Enter or Esc is a common step of a robot.
bool IsDialogKey(WPARAM virtualKey, bool hotkeyMode) {
  if (virtualKey == VK_TAB) return true;
  return hotkeyMode && (virtualKey == VK_RETURN || virtualKey == VK_ESCAPE);
}

// TranslateMessage has already posted the character of this key press; the field takes none,
// and a character left queued after Alt would reach the dialog as a mnemonic.
void DropQueuedCharacters(HWND edit) {
  MSG pending;
  while (PeekMessageA(&pending, edit, WM_CHAR, WM_DEADCHAR, PM_REMOVE)) {
  }
  while (PeekMessageA(&pending, edit, WM_SYSCHAR, WM_SYSDEADCHAR, PM_REMOVE)) {
  }
}

void ShowPressedKey(HWND edit, WPARAM virtualKey, bool hotkeyMode) {
  try {
    HeldModifiers held{IsHeld(VK_CONTROL), IsHeld(VK_SHIFT), IsHeld(VK_MENU)};
    std::string text = CapturedKeyText(static_cast<uint32_t>(virtualKey), hotkeyMode, held);
    SetControlText(edit, text);
    SendMessageA(edit, EM_SETSEL, text.size(), text.size());
  } catch (...) {
    // Out of memory: the field keeps its text rather than let the failure out of the
    // window procedure.
  }
}

}  // namespace

bool KeyCaptureField::Attach(HWND edit, bool hotkeyMode) {
  return SetWindowSubclass(edit, &KeyCaptureField::Procedure, kSubclassId, hotkeyMode ? 1 : 0) !=
         FALSE;
}

LRESULT CALLBACK KeyCaptureField::Procedure(HWND edit, UINT message, WPARAM wParam,
                                            LPARAM lParam, UINT_PTR, DWORD_PTR hotkeyMode) {
  switch (message) {
    case WM_GETDLGCODE: {
      LRESULT code = DefSubclassProc(edit, message, wParam, lParam);
      const MSG* pending = reinterpret_cast<const MSG*>(lParam);
      if (pending && pending->message == WM_KEYDOWN &&
          IsDialogKey(pending->wParam, hotkeyMode != 0)) {
        return code & ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
      }
      return code | DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      ShowPressedKey(edit, wParam, hotkeyMode != 0);
      DropQueuedCharacters(edit);
      // The edit never sees the key: Delete or Shift+Insert would change the text, and Alt
      // or F10 would start the system menu.
      return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_DEADCHAR:
    case WM_SYSDEADCHAR:
    // Nothing but a key press changes the text: no pasting, cutting, undoing or context menu.
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case WM_CONTEXTMENU:
      return 0;
    case WM_NCDESTROY:
      RemoveWindowSubclass(edit, &KeyCaptureField::Procedure, kSubclassId);
      break;
    default:
      break;
  }
  return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace tavrix
