/*
 * Runs CheckForUpdate on a detached thread and shows its answer from the dialog. A short start
 * timer launches the thread after initialisation. A deadline timer of
 * WinInetService::kCheckTimeoutMs then races that thread, and the first answer is kept in the
 * shared UpdateCheckRun. Finish hides the dialog and shows the message or question, while Cancel
 * ends the dialog and the fetch. The thread holds its own reference to the run, so the dialog may
 * close before the thread ends.
 */
#include "online/win32/live_update_dialog.h"

#include <mutex>
#include <string>
#include <thread>

#include "online/live_update.h"
#include "online/online_site.h"
#include "online/win32/online_ids.h"
#include "online/win32/system_code_page.h"
#include "online/win32/web_browser.h"
#include "online/win32/wininet_service.h"

namespace tavrix {

// The check's own state: the thread writes the answer, the dialog reads it once told.
struct UpdateCheckRun {
  // The service gets the same time-out as the dialog's deadline timer.
  explicit UpdateCheckRun(OnlineSite checkedSite)
      : internet(WinInetService::kCheckTimeoutMs), site(std::move(checkedSite)) {}

  WinInetService internet;
  SystemCodePage codePage;
  // Fixed at construction, so the thread reads it without the mutex.
  const OnlineSite site;
  // Guards `answered` and `answer`, which both the thread and the dialog touch.
  std::mutex mutex;
  bool answered = false;
  UpdateAnswer answer;

  // The first answer counts: the thread's, or the time-out's when the thread is given up.
  void Answer(UpdateAnswer given) {
    std::lock_guard<std::mutex> lock(mutex);
    if (answered) return;
    answer = std::move(given);
    answered = true;
  }
};

namespace {

constexpr UINT_PTR kStartTimer = 1041;
constexpr UINT kStartDelayMs = 50;
constexpr UINT_PTR kDeadlineTimer = 1042;
constexpr UINT kCheckDone = WM_APP + 41;
constexpr char kCaption[] = "Tavrix";

std::string EnvironmentText(const char* name) {
  const DWORD size = GetEnvironmentVariableA(name, nullptr, 0);
  if (size == 0) return {};
  std::string value(size, '\0');
  const DWORD length = GetEnvironmentVariableA(name, value.data(), size);
  // If the variable grew between the two calls, the second returns a size no smaller than the
  // buffer and the value is dropped; otherwise the terminating zero is cut off.
  value.resize(length < size ? length : 0);
  return value;
}

}  // namespace

// The override is read once, when the dialog is made.
LiveUpdateDialog::LiveUpdateDialog()
    : run_(std::make_shared<UpdateCheckRun>(MakerSite(EnvironmentText(kUpdateUrlVariable)))) {}

// Ends any fetch still running; the thread, holding its own reference to the run, then finishes on
// its own.
LiveUpdateDialog::~LiveUpdateDialog() { run_->internet.Cancel(); }

void LiveUpdateDialog::Run(HWND owner) { RunModal(IDD_LIVE_UPDATE, owner); }

INT_PTR LiveUpdateDialog::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CenterOnOwner();
      // The check starts from the message loop once WM_INITDIALOG has returned, so the wait text
      // can be drawn first.
      SetTimer(hwnd(), kStartTimer, kStartDelayMs, nullptr);
      return TRUE;
    case WM_TIMER:
      if (wParam == kStartTimer) {
        KillTimer(hwnd(), kStartTimer);
        StartCheck();
      } else if (wParam == kDeadlineTimer) {
        // The fetch is ended and not waited for: a server that does not answer costs no more.
        run_->internet.Cancel();
        run_->Answer(UnableToCheck(run_->internet.TimedOutText()));
        Finish();
      }
      return TRUE;
    case kCheckDone:
      Finish();
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) {
        Abandon();
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

void LiveUpdateDialog::StartCheck() {
  // A copy for the thread: the run stays alive even if the dialog is destroyed first.
  const std::shared_ptr<UpdateCheckRun> run = run_;
  const HWND window = hwnd();
  try {
    std::thread([run, window] {
      UpdateAnswer answer;
      try {
        answer = CheckForUpdate(run->internet, run->codePage, run->site);
      } catch (...) {
        answer = UnableToCheck("the program ran out of memory");
      }
      run->Answer(std::move(answer));
      PostMessageA(window, kCheckDone, 0, 0);
    }).detach();
  } catch (...) {
    run_->Answer(UnableToCheck("the check could not be started"));
    PostMessageA(window, kCheckDone, 0, 0);
    return;
  }
  // The deadline runs only once a thread is running.
  SetTimer(hwnd(), kDeadlineTimer, WinInetService::kCheckTimeoutMs, nullptr);
}

void LiveUpdateDialog::Finish() {
  // Both the deadline and kCheckDone can arrive; only the first shows the answer.
  if (finished_) return;
  finished_ = true;
  KillTimer(hwnd(), kDeadlineTimer);
  UpdateAnswer answer;
  {
    std::lock_guard<std::mutex> lock(run_->mutex);
    // Copied under the lock, the same one Answer takes.
    answer = run_->answer;
  }
  const HWND owner = GetWindow(hwnd(), GW_OWNER);
  ShowWindow(hwnd(), SW_HIDE);
  // The hidden dialog leaves no window of the program active: the message takes the front.
  if (!answer.IsQuestion()) {
    MessageBoxA(owner, answer.text.c_str(), kCaption, MB_OK | MB_SETFOREGROUND);
  } else if (MessageBoxA(owner, answer.text.c_str(), kCaption, MB_YESNO | MB_SETFOREGROUND) ==
             IDYES) {
    OpenWebAddress(answer.urlOnYes);
  }
  EndDialog(hwnd(), IDOK);
}

void LiveUpdateDialog::Abandon() {
  // Set first so a kCheckDone that arrives later shows nothing.
  finished_ = true;
  KillTimer(hwnd(), kStartTimer);
  KillTimer(hwnd(), kDeadlineTimer);
  run_->internet.Cancel();
  EndDialog(hwnd(), IDCANCEL);
}

}  // namespace tavrix
