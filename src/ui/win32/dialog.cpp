#include "ui/win32/dialog.h"

#include <algorithm>

namespace tavrix {

INT_PTR Dialog::RunModal(int templateId, HWND owner) {
  modal_ = true;
  return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId), owner,
                         &Dialog::Procedure, reinterpret_cast<LPARAM>(this));
}

HWND Dialog::Create(int templateId, HWND parent) {
  modal_ = false;
  return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId), parent,
                            &Dialog::Procedure, reinterpret_cast<LPARAM>(this));
}

void Dialog::FocusItem(HWND control) const {
  if (control) SendMessageA(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

void Dialog::CenterOnOwner() const {
  HWND owner = GetWindow(hwnd_, GW_OWNER);
  if (!owner) return;
  RECT ownerArea;
  RECT area;
  GetWindowRect(owner, &ownerArea);
  GetWindowRect(hwnd_, &area);
  LONG width = area.right - area.left;
  LONG height = area.bottom - area.top;
  LONG x = ownerArea.left + (ownerArea.right - ownerArea.left - width) / 2;
  LONG y = ownerArea.top + (ownerArea.bottom - ownerArea.top - height) / 2;
  MONITORINFO screen = {};
  screen.cbSize = sizeof screen;
  if (GetMonitorInfoA(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &screen)) {
    x = std::max(screen.rcWork.left, std::min(x, screen.rcWork.right - width));
    y = std::max(screen.rcWork.top, std::min(y, screen.rcWork.bottom - height));
  }
  SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK Dialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Dialog* self = nullptr;
  if (message == WM_INITDIALOG) {
    self = reinterpret_cast<Dialog*>(lParam);
    SetWindowLongPtrA(window, DWLP_USER, lParam);
    self->hwnd_ = window;
  } else {
    self = reinterpret_cast<Dialog*>(GetWindowLongPtrA(window, DWLP_USER));
  }
  // WM_SETFONT and a few others come before WM_INITDIALOG: the defaults serve them.
  if (!self) return FALSE;
  // Enter on a button of a child page makes the dialog manager send the button's command to
  // the top dialog: it belongs to the page.
  HWND control = reinterpret_cast<HWND>(lParam);
  if (message == WM_COMMAND && control && IsWindow(control) && GetParent(control) != window &&
      IsChild(window, control)) {
    SendMessageA(GetParent(control), WM_COMMAND, wParam, lParam);
    return TRUE;
  }

  INT_PTR result = FALSE;
  try {
    result = self->OnMessage(message, wParam, lParam);
  } catch (...) {
    // A dialog that failed to open cannot be shown half made; later failures leave the
    // message to the default handling.
    if (message == WM_INITDIALOG) {
      if (self->modal_) {
        EndDialog(window, -1);
      } else {
        DestroyWindow(window);
      }
    }
    result = FALSE;
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(window, DWLP_USER, 0);
    self->hwnd_ = nullptr;
  }
  return result;
}

}  // namespace tavrix
