#pragma once
// "Checking update...Please wait...": the live update check with its messages. The check runs
// on a thread of its own while the dialog waits, so the program's windows and hotkeys keep
// working, and a server that does not answer is given up after a bounded time.

#include <windows.h>

#include <memory>

#include "ui/win32/dialog.h"

namespace tavrix {

struct UpdateCheckRun;

class LiveUpdateDialog final : public Dialog {
 public:
  LiveUpdateDialog();
  ~LiveUpdateDialog() override;

  // Checks the version document of the build's site, or of TAVRIX_UPDATE_URL when it is set,
  // and tells the user over `owner`; Yes to a newer version opens its page in the browser.
  void Run(HWND owner);

 private:
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void StartCheck();
  // Hides the dialog, tells or asks the answer and closes the dialog.
  void Finish();
  void Abandon();

  // Shared with the check's thread, which may outlive the dialog when it was given up.
  std::shared_ptr<UpdateCheckRun> run_;
  bool finished_ = false;
};

}  // namespace tavrix
