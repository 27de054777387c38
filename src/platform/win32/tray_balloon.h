#pragma once
// Balloons from a tray icon that the program shows only while a balloon is up: the icon is
// added with the balloon and taken away when the shell reports the balloon gone, when its time
// has passed or when an empty balloon is asked for.

#include <windows.h>

#include <string>

namespace tavrix {

class TrayBalloon {
 public:
  TrayBalloon() = default;
  ~TrayBalloon();
  TrayBalloon(const TrayBalloon&) = delete;
  TrayBalloon& operator=(const TrayBalloon&) = delete;

  bool Show(const std::string& title, const std::string& text, UINT timeoutMilliseconds,
            DWORD iconFlags);
  void Hide();

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam);
  bool EnsureWindow();

  HWND window_ = nullptr;
  HICON icon_ = nullptr;
  bool iconShown_ = false;
};

}  // namespace tavrix
