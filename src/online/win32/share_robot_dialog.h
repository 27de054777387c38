#pragma once
// "Upload Robot": the share page of one robot. Where the system's web browser control can show
// it, the page is shown inside the dialog; elsewhere (Wine has no offline HTML engine) it is
// opened in the user's web browser and the dialog says so.

#include <windows.h>

#include <string>

#include "ui/win32/dialog.h"

namespace tavrix {

class ShareRobotDialog final : public Dialog {
 public:
  // The share page is written beside the program, with its form posting to the build's site.
  explicit ShareRobotDialog(std::string robotPath);

  // Opens maximised over `owner` until the user closes it.
  void Run(HWND owner);

 private:
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Layout();
  void ShowPage();
  // The web browser control inside the dialog, navigated to the page; false when the system
  // cannot show pages there.
  bool EmbedPage(const std::string& pagePath);

  std::string robotPath_;
  HWND view_ = nullptr;  // the control where the page is, or what became of it, is shown
  bool shown_ = false;
};

}  // namespace tavrix
