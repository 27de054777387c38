#pragma once
// The base of every dialog of the program. The C++ object is bound to its window from
// WM_INITDIALOG until WM_NCDESTROY and receives the window's messages in OnMessage; no
// exception leaves the dialog procedure.

#include <windows.h>

namespace tavrix {

class Dialog {
 public:
  Dialog() = default;
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;
  virtual ~Dialog() = default;

  // Runs the dialog from the executable's template `templateId`; returns what EndDialog was
  // given, or -1 when the dialog could not be made or a handler failed while it opened.
  INT_PTR RunModal(int templateId, HWND owner);
  // Makes a modeless dialog (a child page when the template is a child); null on failure.
  HWND Create(int templateId, HWND parent);

  HWND hwnd() const { return hwnd_; }

 protected:
  // The dialog's messages from WM_INITDIALOG on. Returns TRUE when handled; the result of a
  // notification goes through SetResult.
  virtual INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  void SetResult(LRESULT result) const { SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, result); }
  HWND Item(int id) const { return GetDlgItem(hwnd_, id); }
  // Moves the focus the way the dialog manager does (an edit gets its text selected).
  void FocusItem(HWND control) const;
  // Puts the dialog over the middle of its owner, within the owner's screen.
  void CenterOnOwner() const;

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
  bool modal_ = false;
};

}  // namespace tavrix
