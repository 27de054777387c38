#pragma once
// The program's icon in the notification area: a left click shows the main window, a right
// click opens the tray menu (Show or Hide, Help, About, Exit). Its notifications and menu go
// to a hidden child window of the main window.

#include <windows.h>
#include <shellapi.h>

#include "app/main_window_controller.h"

namespace tavrix {

class MainWindow;

class TrayIcon {
 public:
  TrayIcon(MainWindow& window, MainWindowController& controller)
      : window_(window), controller_(controller) {}
  ~TrayIcon() { Remove(); }
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  // Makes the tray window and adds the icon; the shell is asked up to six times.
  void Set();
  // Deletes the icon; nothing when it is not shown.
  void Remove();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnNotify(LPARAM mouseMessage);
  void ShowMenu();
  void OnCommand(UINT command);
  NOTIFYICONDATAA IconData() const;

  MainWindow& window_;
  MainWindowController& controller_;
  HWND trayWindow_ = nullptr;
  HICON icon_ = nullptr;
  bool shown_ = false;
};

}  // namespace tavrix
