/*
 * Shows balloon notifications from a tray icon owned by a hidden popup window, made on the first
 * Show. Show adds the icon, or modifies it when it is already shown, and starts a hide timer. The
 * window procedure calls Hide when the shell reports the balloon hidden, timed out or clicked, or
 * when that timer fires. Hide kills the timer and deletes the icon, and iconShown_ keeps Show and
 * Hide from adding twice or deleting what is not there.
 */
#include "platform/win32/tray_balloon.h"

#include <shellapi.h>

#include <algorithm>

namespace tavrix {
namespace {

constexpr char kTrayWindowClass[] = "Tavrix tray";
constexpr UINT kTrayIconId = 1;
// The shell sends this message to the window with the balloon notification in lParam.
constexpr UINT kTrayCallback = WM_APP + 1;
constexpr UINT_PTR kHideTimer = 1;
// The shell keeps a balloon up at least this long whatever it is asked for.
constexpr UINT kShortestBalloon = 10000;

NOTIFYICONDATAA IconData(HWND window) {
  NOTIFYICONDATAA data = {};
  data.cbSize = NOTIFYICONDATAA_V2_SIZE;  // the balloon fields; understood from Windows 2000
  data.hWnd = window;
  data.uID = kTrayIconId;
  return data;
}

void CopyText(char* target, size_t size, const std::string& text) {
  // Cuts the text to fit with its terminator: a 100-character text in a 64-byte field keeps 63
  // characters. `size` must be at least 1.
  const size_t length = std::min(text.size(), size - 1);
  text.copy(target, length);
  target[length] = '\0';
}

}  // namespace

TrayBalloon::~TrayBalloon() {
  // Hide runs first because it needs window_ for the timer and for the icon's identity.
  Hide();
  if (window_ != nullptr) DestroyWindow(window_);
  if (icon_ != nullptr) DestroyIcon(icon_);
}

LRESULT CALLBACK TrayBalloon::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  // Until EnsureWindow stores the pointer this is null, so messages during creation go to the
  // default procedure.
  auto* self = reinterpret_cast<TrayBalloon*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self != nullptr) {
    const bool balloonGone =
        message == kTrayCallback && (lParam == NIN_BALLOONHIDE || lParam == NIN_BALLOONTIMEOUT ||
                                     lParam == NIN_BALLOONUSERCLICK);
    if (balloonGone || (message == WM_TIMER && wParam == kHideTimer)) {
      self->Hide();
      return 0;
    }
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool TrayBalloon::EnsureWindow() {
  if (window_ != nullptr) return true;
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kTrayWindowClass;
  RegisterClassA(&windowClass);  // fails harmlessly when already registered
  window_ = CreateWindowExA(0, kTrayWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                            instance, nullptr);
  if (window_ == nullptr) return false;
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The program's own icon when it has one, else the system's application icon.
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  icon_ = ExtractIconA(instance, path, 0);
  if (icon_ == reinterpret_cast<HICON>(1)) icon_ = nullptr;  // "not an executable"
  return true;
}

bool TrayBalloon::Show(const std::string& title, const std::string& text,
                       UINT timeoutMilliseconds, DWORD iconFlags) {
  if (text.empty()) {
    Hide();
    return true;
  }
  if (!EnsureWindow()) return false;
  NOTIFYICONDATAA data = IconData(window_);
  data.uFlags = NIF_ICON | NIF_MESSAGE | NIF_INFO;
  data.uCallbackMessage = kTrayCallback;
  data.hIcon = icon_ != nullptr ? icon_ : LoadIconA(nullptr, IDI_APPLICATION);
  CopyText(data.szInfoTitle, sizeof(data.szInfoTitle), title);
  CopyText(data.szInfo, sizeof(data.szInfo), text);
  data.uTimeout = timeoutMilliseconds;
  data.dwInfoFlags = iconFlags;
  const BOOL done = Shell_NotifyIconA(iconShown_ ? NIM_MODIFY : NIM_ADD, &data);
  if (!done) return false;
  iconShown_ = true;
  // The timer never fires before the shell's shortest balloon time: a 3000 ms request still gets a
  // 10000 ms timer.
  SetTimer(window_, kHideTimer, std::max(timeoutMilliseconds, kShortestBalloon), nullptr);
  return true;
}

void TrayBalloon::Hide() {
  if (!iconShown_) return;
  KillTimer(window_, kHideTimer);
  NOTIFYICONDATAA data = IconData(window_);
  Shell_NotifyIconA(NIM_DELETE, &data);
  iconShown_ = false;
}

}  // namespace tavrix
