/*
 * Shows the program's icon in the notification area and turns clicks on it into actions on the
 * main window and the controller. Set makes a hidden child window of the main window, whose
 * procedure finds this object through its user data, then adds the icon. The shell reports mouse
 * events to that window as kTrayNotification: a left click presents the main window, and a right
 * click opens the tray menu and hands the chosen item to OnCommand. Remove, which the destructor
 * also calls, deletes the icon using the same IconData.
 */
#include "app/win32/tray_icon.h"

#include <shellapi.h>

#include <cstring>

#include "app/win32/about_box.h"
#include "app/win32/app_ids.h"
#include "app/win32/main_window.h"

namespace tavrix {
namespace {

constexpr char kTrayClass[] = "TavrixTrayWindow";
constexpr char kTip[] = "Tavrix - Automate your computer!";
constexpr UINT kTrayIconId = 128;
// In the WM_APP range, so it cannot be mistaken for a system message sent to the tray window.
constexpr UINT kTrayNotification = WM_APP + 1;
constexpr int kAttempts = 6;

}  // namespace

NOTIFYICONDATAA TrayIcon::IconData() const {
  NOTIFYICONDATAA data = {};
  data.cbSize = NOTIFYICONDATAA_V2_SIZE;
  data.hWnd = trayWindow_;
  data.uID = kTrayIconId;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kTrayNotification;
  data.hIcon = icon_;
  // Copies at most one byte less than the buffer holds; because the struct starts zeroed, the last
  // byte stays the terminator.
  std::strncpy(data.szTip, kTip, sizeof data.szTip - 1);
  return data;
}

void TrayIcon::Set() {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  icon_ = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_TAVRIX), IMAGE_ICON,
                                        GetSystemMetrics(SM_CXSMICON),
                                        GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = &TrayIcon::Procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kTrayClass;
  RegisterClassA(&windowClass);  // a second Set finds the class registered
  trayWindow_ = CreateWindowExA(0, kTrayClass, "", WS_CHILD, 0, 0, 0, 0, window_.hwnd(), nullptr,
                                instance, nullptr);
  if (!trayWindow_) return;
  // Stored before the icon is added, so Procedure can reach this object from the very first
  // notification.
  SetWindowLongPtrA(trayWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ShowWindow(trayWindow_, SW_HIDE);
  NOTIFYICONDATAA data = IconData();
  // Stops at the first add the shell accepts, or after kAttempts tries; when shown_ is already
  // true, no add is made at all.
  for (int attempt = 0; attempt < kAttempts && !shown_; ++attempt) {
    shown_ = Shell_NotifyIconA(NIM_ADD, &data) != FALSE;
  }
}

void TrayIcon::Remove() {
  if (!shown_) return;
  NOTIFYICONDATAA data = IconData();
  Shell_NotifyIconA(NIM_DELETE, &data);
  shown_ = false;
}

LRESULT CALLBACK TrayIcon::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TrayIcon*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self && message == kTrayNotification) {
    try {
      self->OnNotify(lParam);
    } catch (...) {
      // Nothing leaves a window procedure; the click is lost.
    }
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void TrayIcon::OnNotify(LPARAM mouseMessage) {
  if (mouseMessage == WM_LBUTTONDOWN) {
    window_.Present();
  } else if (mouseMessage == WM_RBUTTONDOWN) {
    ShowMenu();
  }
}

void TrayIcon::ShowMenu() {
  HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_TRAY_MENU));
  if (!menu) return;
  HMENU popup = GetSubMenu(menu, 0);
  const HWND main = window_.hwnd();
  const bool hidden = !IsWindowVisible(main) || IsIconic(main);
  // Keeps only the item that applies: Show while the window is hidden or minimised, Hide
  // otherwise.
  DeleteMenu(popup, hidden ? IDM_HIDE : IDM_SHOW, MF_BYCOMMAND);
  POINT at;
  GetCursorPos(&at);
  // In front, so that a click elsewhere closes the menu.
  SetForegroundWindow(main);
  // With TPM_RETURNCMD the chosen item's ID comes back directly instead of as a WM_COMMAND, and 0
  // comes back when the menu is dismissed.
  const UINT command = static_cast<UINT>(TrackPopupMenu(
      popup, TPM_LEFTALIGN | TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, 0, trayWindow_, nullptr));
  DestroyMenu(menu);
  if (command != 0) OnCommand(command);
}

void TrayIcon::OnCommand(UINT command) {
  switch (command) {
    case IDM_HIDE: window_.Hide(); break;
    case IDM_HELP: controller_.Help(); break;
    case IDM_ABOUT: {
      AboutBox about;
      about.RunModal(IDD_ABOUT, window_.hwnd());
      break;
    }
    case IDM_EXIT: controller_.Exit(); break;
    default: window_.Present(); break;  // Show Tavrix and anything else
  }
}

}  // namespace tavrix
