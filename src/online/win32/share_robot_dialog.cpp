/*
 * Shows a robot's share page in a maximised dialog. Run keeps OLE initialised for the dialog's
 * life. On WM_INITDIALOG, ShowPage writes the page with ComposeSharePage, using this computer's
 * screen size, its OS name and the site's upload script. It then tries to replace the placeholder
 * control with an embedded browser control. Failing that, it opens the user's browser and leaves a
 * note in the placeholder. Layout keeps the view and the Close button placed relative to the
 * dialog on each resize.
 */
#include "online/win32/share_robot_dialog.h"

#include <ole2.h>

#include "app/program_paths.h"
#include "online/online_site.h"
#include "online/share_page.h"
#include "online/win32/online_ids.h"
#include "online/win32/web_browser.h"
#include "ui/win32/control_text.h"

namespace tavrix {
namespace {

// The placement of the view and the Close button within the dialog's window rectangle.
constexpr int kViewMargin = 30;
// Sizes come from the window rectangle, frame included: an 800 x 600 dialog gets a 740 x 500 view
// at (30, 30) and Close at (700, 540).
constexpr int kViewBottomSpace = 100;
constexpr int kCloseFromRight = 100;
constexpr int kCloseFromBottom = 60;

using AtlAxWinInitFunction = BOOL(WINAPI*)();

// Wine's HTML engine is a separate download that a prefix does not have by default: there the
// page goes to the user's browser.
bool RunsUnderWine() {
  // Wine's ntdll exports wine_get_version; the system's own does not.
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

OsVersion SystemVersion() {
  OsVersion version;
  OSVERSIONINFOA info = {};
  info.dwOSVersionInfoSize = sizeof info;
  // A failed query leaves the platform at kQueryFailed, which OsName turns into an empty name.
  if (!GetVersionExA(&info)) return version;
  switch (info.dwPlatformId) {
    case VER_PLATFORM_WIN32s: version.platform = OsVersion::Platform::kWin32s; break;
    case VER_PLATFORM_WIN32_WINDOWS: version.platform = OsVersion::Platform::kWindows9x; break;
    case VER_PLATFORM_WIN32_NT: version.platform = OsVersion::Platform::kWindowsNT; break;
    default: version.platform = OsVersion::Platform::kOther; break;
  }
  version.major = info.dwMajorVersion;
  version.minor = info.dwMinorVersion;
  return version;
}

ComputerFacts ThisComputer() {
  ComputerFacts computer;
  computer.screenWidth = GetSystemMetrics(SM_CXSCREEN);
  computer.screenHeight = GetSystemMetrics(SM_CYSCREEN);
  computer.osName = OsName(SystemVersion());
  return computer;
}

// OLE for the dialog's thread while the browser control may live in it.
class OleScope {
 public:
  // OleUninitialize runs only when this call succeeded, keeping the two calls paired.
  OleScope() : initialised_(SUCCEEDED(OleInitialize(nullptr))) {}
  ~OleScope() {
    if (initialised_) OleUninitialize();
  }
  OleScope(const OleScope&) = delete;
  OleScope& operator=(const OleScope&) = delete;

 private:
  bool initialised_;
};

}  // namespace

ShareRobotDialog::ShareRobotDialog(std::string robotPath) : robotPath_(std::move(robotPath)) {}

void ShareRobotDialog::Run(HWND owner) {
  // Lives across the modal run, so an embedded control has OLE for its whole life.
  const OleScope ole;
  RunModal(IDD_SHARE_ROBOT, owner);
}

INT_PTR ShareRobotDialog::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      // The placeholder is taken first: Layout and ShowPage both work on view_.
      view_ = Item(IDC_SHARE_VIEW);
      Layout();
      ShowPage();
      FocusItem(Item(IDCANCEL));
      // FALSE because focus was set by hand to Close.
      return FALSE;
    case WM_SHOWWINDOW:
      // Maximised once the dialog manager has shown it, which shows it in its normal state.
      if (wParam && !shown_) {
        shown_ = true;
        // Posted rather than sent, so the maximise runs after the showing has finished.
        PostMessageA(hwnd(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
      }
      return FALSE;
    case WM_SIZE:
      Layout();
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(hwnd(), IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

void ShareRobotDialog::Layout() {
  RECT area;
  // Before WM_INITDIALOG sets view_, or when the rectangle cannot be read, the layout is left
  // alone.
  if (!view_ || !GetWindowRect(hwnd(), &area)) return;
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  MoveWindow(view_, kViewMargin, kViewMargin, width - 2 * kViewMargin, height - kViewBottomSpace,
             TRUE);
  const HWND close = Item(IDCANCEL);
  RECT button;
  GetWindowRect(close, &button);
  MoveWindow(close, width - kCloseFromRight, height - kCloseFromBottom, button.right - button.left,
             button.bottom - button.top, TRUE);
}

void ShareRobotDialog::ShowPage() {
  const std::string programFolder = ProgramFolder();
  const std::string page = SharePagePath(programFolder);
  // The empty override changes nothing here: it affects only the version document, and only the
  // upload script is used.
  if (!ComposeSharePage(robotPath_, programFolder, ThisComputer(), MakerSite("").uploadScript)) {
    SetControlText(view_, "The share page could not be written to " + page + ".");
    return;
  }
  // Embedded: the page shows in the dialog and no note is needed.
  if (EmbedPage(page)) return;
  if (OpenLocalPage(page)) {
    SetControlText(view_,
                   "The share page has been opened in your web browser, because it cannot be "
                   "shown here.\r\n\r\nCheck the form there and click its 'Share Now' button to "
                   "share your robot.\r\n\r\nThe page is kept at " + page + ".");
  } else {
    SetControlText(view_,
                   "The share page cannot be shown here, and no web browser could be started "
                   "for it.\r\n\r\nOpen " + page + " in your web browser, check the form and "
                   "click its 'Share Now' button to share your robot.");
  }
}

bool ShareRobotDialog::EmbedPage(const std::string& pagePath) {
  // Without mshtml.dll the browser control has no engine to show the page, so the fallback is
  // taken.
  if (RunsUnderWine() || LoadLibraryA("mshtml.dll") == nullptr) return false;
  const HMODULE atl = LoadLibraryA("atl.dll");  // kept: its window class serves the control
  const auto init = atl ? reinterpret_cast<AtlAxWinInitFunction>(reinterpret_cast<void*>(
                              GetProcAddress(atl, "AtlAxWinInit")))
                        : nullptr;
  // AtlAxWinInit registers the AtlAxWin window class used below; without it the control cannot be
  // created.
  if (init == nullptr || !init()) return false;
  RECT area;
  GetWindowRect(view_, &area);
  // The placeholder's screen rectangle, as two points, is mapped to dialog coordinates so the
  // control takes its exact place.
  MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&area), 2);
  // The control's window text names what it shows: a page's path opens the browser control.
  const HWND browser = CreateWindowExA(
      WS_EX_CLIENTEDGE, "AtlAxWin", pagePath.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP,
      area.left, area.top, area.right - area.left, area.bottom - area.top, hwnd(), nullptr,
      GetModuleHandleA(nullptr), nullptr);
  if (browser == nullptr) return false;
  // The placeholder goes and view_ now names the control, so later Layout calls size the browser.
  DestroyWindow(view_);
  view_ = browser;
  return true;
}

}  // namespace tavrix
