#include "recorder/win32/recording_window.h"

#include <memory>

#include "hook/hook_messages.h"
#include "recorder/action_recorder.h"
#include "recorder/win32/hook_library.h"
#include "recorder/win32/recorder_ids.h"
#include "ui/win32/dialog.h"

namespace tavrix {
namespace {

constexpr char kLoadFailed[] = "Failed to load tavrix.dll.";
// Posted at creation, so handled once the window is shown and active: the window that opened
// the recording steps aside only then, since hidden first it would hand the foreground to
// another program.
constexpr UINT kHideOwner = WM_APP + 1;

class RecordingWindow final : public Dialog {
 public:
  const std::vector<std::string>& recorded() const { return recorder_.recorded(); }

 private:
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnInit();
  void Start();
  void Stop();

  ActionRecorder recorder_;
  std::unique_ptr<HookLibrary> hooks_;
};

INT_PTR RecordingWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit();
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_RECORD_START: Start(); return TRUE;
        case IDC_RECORD_STOP: Stop(); return TRUE;
        case IDCANCEL: EndDialog(hwnd(), IDCANCEL); return TRUE;
        default: return FALSE;
      }
    case kHideOwner:
      ShowWindow(GetWindow(hwnd(), GW_OWNER), SW_HIDE);
      return TRUE;
    case WM_MOVE:
      if (hooks_) hooks_->SetBlankRegion(hwnd());
      return FALSE;
    case WM_HOOK_MOUSE:
      recorder_.OnMouse(static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam),
                        GetTickCount());
      return TRUE;
    case WM_HOOK_KEY:
      recorder_.OnKey(static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam),
                      GetTickCount());
      return TRUE;
    case WM_DESTROY:
      // Closed while recording: the hooks go with the window.
      hooks_.reset();
      return FALSE;
    default:
      return FALSE;
  }
}

void RecordingWindow::OnInit() {
  // In the work area's lower right corner, out of the way of what is being recorded.
  RECT work;
  RECT window;
  if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) && GetWindowRect(hwnd(), &window)) {
    SetWindowPos(hwnd(), nullptr, work.right - (window.right - window.left),
                 work.bottom - (window.bottom - window.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  SetWindowPos(hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EnableWindow(Item(IDC_RECORD_STOP), FALSE);
  PostMessageA(hwnd(), kHideOwner, 0, 0);
}

void RecordingWindow::Start() {
  hooks_ = HookLibrary::Load();
  if (!hooks_) {
    MessageBoxA(hwnd(), kLoadFailed, "Tavrix", MB_OK | MB_ICONERROR);
    return;
  }
  const bool mouseOnly = IsDlgButtonChecked(hwnd(), IDC_MOUSE_ONLY) == BST_CHECKED;
  recorder_.Start(GetTickCount(), mouseOnly);
  hooks_->SetBlankRegion(hwnd());
  EnableWindow(Item(IDC_MOUSE_ONLY), FALSE);
  hooks_->SetMouseOnly(mouseOnly);
  hooks_->Install(hwnd());
  EnableWindow(Item(IDC_RECORD_STOP), TRUE);
  // The focus leaves "start" before it is disabled, so that the keyboard still works here.
  FocusItem(Item(IDC_RECORD_STOP));
  EnableWindow(Item(IDC_RECORD_START), FALSE);
}

void RecordingWindow::Stop() {
  hooks_.reset();
  EndDialog(hwnd(), IDOK);
}

}  // namespace

std::optional<std::vector<std::string>> RunRecordingWindow(HWND owner) {
  RecordingWindow window;
  if (window.RunModal(IDD_RECORDING, owner) != IDOK) return std::nullopt;
  return window.recorded();
}

}  // namespace tavrix
