/*
 * Implements the main dialog. WM_INITDIALOG loads the background, icons, list columns, button
 * pictures and tooltips. Button clicks, hotkeys, timers, copied run requests and check-box changes
 * are passed to the controller, and the list's rows are kept in step with the store. Each row
 * carries its RobotId in lParam, so rows are found by id and never by position, and sorting moves
 * rows without touching ids. settingRows_ is raised around every change the program makes to rows,
 * so the resulting LVN_ITEMCHANGED is not taken for a user click.
 */
#include "app/win32/main_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>

#include "app/win32/app_ids.h"
#include "app/win32/tray_icon.h"
#include "ui/win32/list_view.h"

namespace tavrix {
namespace {

constexpr char kCaption[] = "Tavrix";
constexpr char kColumns[] = "Enable,50;Name,100;Start Key,60;End Key,60;Description,330";

struct Button {
  int id;
  int icon;
  const char* tip;
};

// The single table that Initialise uses for the button pictures and AddTooltips for the tips.
constexpr Button kButtons[] = {
    {IDC_RUN, IDI_RUN, "Run the selected Robot"},
    {IDC_SCHEDULE, IDI_SCHEDULE, "Schedule selected Robot ro run at specific time"},
    {IDC_HELP_BUTTON, IDI_HELP_BUTTON, "Help"},
    {IDC_RECORD, IDI_RECORD, "Record a Robot"},
    {IDC_ADD, IDI_ADD, "Add a Robot"},
    {IDC_EDIT, IDI_EDIT, "Edit a Robot"},
    {IDC_REMOVE, IDI_REMOVE, "Remove a Robot"},
    {IDC_LIVE_UPDATE, IDI_LIVE_UPDATE, "Live Update"},
    {IDC_SHARE, IDI_SHARE, "Share Robot"},
};

// The columns of the list from "Title,width;Title,width;...".
void AddColumns(HWND list, const std::string& spec) {
  // Entries are split at ';' and each at its first ','; one without a comma gets width 100.
  // "Enable,50;Name,100" yields ("Enable",50) then ("Name",100), with start stepping past each ';'
  // until it passes the end.
  size_t start = 0;
  while (start < spec.size()) {
    size_t end = spec.find(';', start);
    if (end == std::string::npos) end = spec.size();
    const std::string entry = spec.substr(start, end - start);
    const size_t comma = entry.find(',');
    const std::string title = entry.substr(0, comma);
    const int width = comma == std::string::npos ? 100 : std::atoi(entry.c_str() + comma + 1);
    AddListColumn(list, title.c_str(), width);
    start = end + 1;
  }
}

RobotId RowRobot(HWND list, int row) {
  if (row < 0) return kNoRobot;
  LVITEMA item = {};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  if (!SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return kNoRobot;
  return static_cast<RobotId>(item.lParam);
}

// List-view sort callback: first and second are the rows' lParam ids and ranks is the map given to
// LVM_SORTITEMS. An id missing from the map ranks INT_MAX, after every ranked row.
int CALLBACK CompareRanks(LPARAM first, LPARAM second, LPARAM ranks) {
  const auto& rank = *reinterpret_cast<const std::map<RobotId, int>*>(ranks);
  const auto a = rank.find(static_cast<RobotId>(first));
  const auto b = rank.find(static_cast<RobotId>(second));
  const int ra = a == rank.end() ? INT_MAX : a->second;
  const int rb = b == rank.end() ? INT_MAX : b->second;
  return ra < rb ? -1 : (ra > rb ? 1 : 0);
}

}  // namespace

HWND MainWindow::Make() { return Create(IDD_MAIN_WINDOW, nullptr); }

void MainWindow::Attach(MainWindowController& controller, RobotStore& store, TrayIcon& tray) {
  controller_ = &controller;
  store_ = &store;
  tray_ = &tray;
}

// The 30 ms timer polls until the window is visible; WM_TIMER then kills it, so the robot runs
// once.
void MainWindow::RunWhenShown(const std::string& name) {
  autoRunName_ = name;
  SetTimer(hwnd(), kAutoRunTimer, 30, nullptr);
}

INT_PTR MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      Initialise();
      // The list takes the keys first, so that the arrows choose a robot; the buttons answer
      // their Alt letters.
      SetFocus(Item(IDC_ROBOT_LIST));
      // FALSE because focus was set here; TRUE would let the dialog manager move focus to its
      // default control.
      return FALSE;
    case WM_COMMAND:
      // BN_CLICKED is 0, so IDCANCEL sent by the Escape key also passes this test and reaches
      // OnCommand.
      if (HIWORD(wParam) == BN_CLICKED) OnCommand(LOWORD(wParam));
      return TRUE;
    case WM_CLOSE:
      if (controller_) controller_->CloseRequested();
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR& header = *reinterpret_cast<const NMHDR*>(lParam);
      // Only notifications from the robot list are handled; the result tells the dialog whether
      // one was.
      return header.hwndFrom == list_ && OnListNotify(header, lParam) ? TRUE : FALSE;
    }
    case WM_HOTKEY:
      if (controller_) controller_->OnHotkey(static_cast<uint32_t>(wParam));
      return TRUE;
    case WM_TIMER:
      // The run waits until the window has been seen, as a person starting it expects.
      if (wParam == kAutoRunTimer && IsWindowVisible(hwnd())) {
        KillTimer(hwnd(), kAutoRunTimer);
        if (controller_) controller_->RunRequestByName(autoRunName_);
      }
      return TRUE;
    case WM_RUN_ROBOT_INDEX:
      if (controller_) controller_->RunRequestAtRow(static_cast<int>(lParam));
      return TRUE;
    case WM_COPYDATA: {
      const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
      if (data.dwData != kRunByNameCopyData || !controller_) return FALSE;
      // The sender's memory is ours only during this message: copy before the run.
      const std::string name(static_cast<const char*>(data.lpData),
                             strnlen(static_cast<const char*>(data.lpData), data.cbData));
      SetResult(TRUE);
      controller_->RunRequestByName(name);
      return TRUE;
    }
    case WM_QUERYDRAGICON:
      SetResult(reinterpret_cast<LRESULT>(bigIcon_));
      return TRUE;
    case WM_ERASEBKGND:
      if (!background_) return FALSE;
      // Painting the picture here and answering TRUE tells the system the background is erased, so
      // no default fill covers it.
      PaintBackground(reinterpret_cast<HDC>(wParam));
      SetResult(TRUE);
      return TRUE;
    case WM_PAINT:
      // Only a minimised window draws here; otherwise FALSE leaves painting to the dialog's
      // default handling.
      if (!IsIconic(hwnd())) return FALSE;
      PaintMinimised();
      return TRUE;
    default:
      return FALSE;
  }
}

// The background picture stretched over the whole client area; themed buttons ask for it too
// when they draw their rounded corners.
void MainWindow::PaintBackground(HDC dc) const {
  RECT client;
  GetClientRect(hwnd(), &client);
  BITMAP picture;
  if (!GetObjectA(background_.get(), sizeof picture, &picture)) return;
  HDC memory = CreateCompatibleDC(dc);
  if (!memory) return;
  HGDIOBJ previous = SelectObject(memory, background_.get());
  // HALFTONE smooths the scaled picture, and the API asks for SetBrushOrgEx after choosing it to
  // realign the brush origin.
  SetStretchBltMode(dc, HALFTONE);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, picture.bmWidth,
             picture.bmHeight, SRCCOPY);
  // The old bitmap goes back before the DC is deleted, so the background bitmap can be selected
  // again on the next erase.
  SelectObject(memory, previous);
  DeleteDC(memory);
}

// Minimised without a taskbar button to stand for it, the window shows the program icon.
void MainWindow::PaintMinimised() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd(), &paint);
  RECT client;
  GetClientRect(hwnd(), &client);
  // Centres the icon, halves rounded up: a 100-pixel client and a 32-pixel icon give (100-32+1)/2
  // = 34.
  DrawIcon(dc, (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2,
           (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2, bigIcon_);
  EndPaint(hwnd(), &paint);
}

void MainWindow::Initialise() {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  background_ = GdiObject<HBITMAP>(static_cast<HBITMAP>(
      LoadImageA(instance, MAKEINTRESOURCEA(IDB_BACKGROUND), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)));
  bigIcon_ = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_TAVRIX), IMAGE_ICON,
                                           GetSystemMetrics(SM_CXICON),
                                           GetSystemMetrics(SM_CYICON), LR_SHARED));
  smallIcon_ = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_TAVRIX), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON),
                                             GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  SendMessageA(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
  SendMessageA(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));

  list_ = Item(IDC_ROBOT_LIST);
  // LVS_EX_CHECKBOXES gives each row the Enable check box that OnListNotify reads and
  // SetRowChecked sets.
  const DWORD styles = LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT;
  SendMessageA(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, styles, styles);
  AddColumns(list_, kColumns);
  // Shared icons: the system frees them with the program.
  for (const Button& button : kButtons) {
    HANDLE icon = LoadImageA(instance, MAKEINTRESOURCEA(button.icon), IMAGE_ICON, 16, 16, LR_SHARED);
    if (icon) {
      SendMessageA(Item(button.id), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    }
  }
  AddTooltips();
}

void MainWindow::AddTooltips() {
  tooltips_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd(), nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  if (!tooltips_) return;
  for (const Button& button : kButtons) {
    TOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    // TTF_IDISHWND makes uId the button's window, and TTF_SUBCLASS lets the tooltip watch that
    // button's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd();
    tool.uId = reinterpret_cast<UINT_PTR>(Item(button.id));
    tool.lpszText = const_cast<char*>(button.tip);
    SendMessageA(tooltips_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void MainWindow::OnCommand(int id) {
  if (!controller_) return;
  switch (id) {
    case IDC_RUN: controller_->Run(); break;
    case IDC_SCHEDULE: controller_->Schedule(); break;
    case IDC_LIVE_UPDATE: controller_->LiveUpdate(); break;
    case IDC_HELP_BUTTON: controller_->Help(); break;
    case IDC_RECORD: controller_->Record(); break;
    case IDC_ADD: controller_->Add(); break;
    case IDC_EDIT: controller_->Edit(); break;
    case IDC_REMOVE: controller_->Remove(); break;
    case IDC_SHARE: controller_->Share(); break;
    case IDCANCEL: controller_->CloseRequested(); break;
    default: break;
  }
}

bool MainWindow::OnListNotify(const NMHDR& header, LPARAM lParam) {
  if (!controller_ || !store_) return false;
  if (header.code == LVN_ITEMCHANGED) {
    const auto& change = *reinterpret_cast<const NMLISTVIEW*>(lParam);
    // Changes the program caused itself, and those not about item state, are dropped;
    // change.lParam is the row's RobotId.
    if (settingRows_ || (change.uChanged & LVIF_STATE) == 0) return false;
    const std::optional<bool> checked = CheckChangeFromItemState(change.uNewState, change.uOldState);
    if (checked) controller_->CheckChanged(static_cast<RobotId>(change.lParam), *checked);
    return true;
  }
  if (header.code == LVN_COLUMNCLICK) {
    // iSubItem is the clicked column; the store holds the sort column and direction.
    store_->SortByColumn(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
    return true;
  }
  return false;
}

int MainWindow::RowOf(RobotId id) const {
  LVFINDINFOA find = {};
  find.flags = LVFI_PARAM;
  find.lParam = static_cast<LPARAM>(id);
  // A start of -1 searches from the first row; -1 comes back when no row holds the id, which each
  // caller checks before using the row.
  return static_cast<int>(SendMessageA(list_, LVM_FINDITEMA, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(&find)));
}

void MainWindow::AddRow(RobotId id, const Robot& robot) {
  LVITEMA item = {};
  item.mask = LVIF_PARAM | LVIF_TEXT;
  // New rows go at the end with empty first-column text, so that column shows only the check box.
  item.iItem = static_cast<int>(SendMessageA(list_, LVM_GETITEMCOUNT, 0, 0));
  item.pszText = const_cast<char*>("");
  item.lParam = static_cast<LPARAM>(id);
  settingRows_ = true;
  SendMessageA(list_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  settingRows_ = false;
  SetRowTexts(id, robot);
}

void MainWindow::SetRowTexts(RobotId id, const Robot& robot) {
  const int row = RowOf(id);
  if (row < 0) return;
  // Column 0 is skipped: it holds the check box, set by SetRowChecked.
  for (int column = 1; column < kRobotListColumns; ++column) {
    const std::string text = RobotColumnText(robot, column);
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(list_, LVM_SETITEMTEXTA, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
  }
}

void MainWindow::SetRowChecked(RobotId id, bool checked) {
  const int row = RowOf(id);
  if (row < 0) return;
  LVITEMA item = {};
  item.stateMask = LVIS_STATEIMAGEMASK;
  // The list view's check-box convention: state image 1 is unchecked, 2 checked.
  item.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
  settingRows_ = true;
  SendMessageA(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  settingRows_ = false;
}

void MainWindow::RemoveRow(RobotId id) {
  const int row = RowOf(id);
  if (row < 0) return;
  settingRows_ = true;
  SendMessageA(list_, LVM_DELETEITEM, static_cast<WPARAM>(row), 0);
  settingRows_ = false;
}

void MainWindow::ShowOrder(const std::vector<RobotId>& order, int column, bool ascending) {
  std::map<RobotId, int> ranks;
  // Each id ranks by its position in order: order {7, 3} gives 7→0 and 3→1, so robot 7's row comes
  // first.
  for (size_t i = 0; i < order.size(); ++i) ranks[order[i]] = static_cast<int>(i);
  // The list view calls CompareRanks with pairs of row lParams and this map; the sort finishes
  // before the call returns, while the map still exists.
  SendMessageA(list_, LVM_SORTITEMS, reinterpret_cast<WPARAM>(&ranks),
               reinterpret_cast<LPARAM>(&CompareRanks));
  MarkSortColumn(column, ascending);
}

void MainWindow::MarkSortColumn(int column, bool ascending) {
  HWND header = reinterpret_cast<HWND>(SendMessageA(list_, LVM_GETHEADER, 0, 0));
  if (!header) return;
  const int count = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    HDITEMA item = {};
    item.mask = HDI_FORMAT;
    SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    // Both arrows are cleared from every column first, so only the sort column ends with one; a
    // column matching no index clears them all.
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (i == column) item.fmt |= ascending ? HDF_SORTUP : HDF_SORTDOWN;
    SendMessageA(header, HDM_SETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
}

RobotId MainWindow::SelectedRobot() const { return RowRobot(list_, ListSelection(list_)); }

RobotId MainWindow::RobotAtRow(int row) const { return RowRobot(list_, row); }

void MainWindow::Tell(const std::string& message) {
  MessageBoxA(hwnd(), message.c_str(), kCaption, MB_OK);
}

bool MainWindow::Ask(const std::string& question) {
  return MessageBoxA(hwnd(), question.c_str(), kCaption, MB_YESNO) == IDYES;
}

void MainWindow::Hide() { ShowWindow(hwnd(), SW_HIDE); }

void MainWindow::Minimise() { ShowWindow(hwnd(), SW_MINIMIZE); }

void MainWindow::Restore() {
  ShowWindow(hwnd(), SW_RESTORE);
  SetForegroundWindow(hwnd());
}

void MainWindow::Present() {
  ShowWindow(hwnd(), SW_SHOWNORMAL);
  SetFocus(hwnd());
  SetForegroundWindow(hwnd());
  // Wine activates the window without raising it.
  BringWindowToTop(hwnd());
}

bool MainWindow::OpenDocument(const std::string& path) {
  const HINSTANCE result =
      ShellExecuteA(nullptr, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

void MainWindow::StartThread(std::function<void()> work) {
  try {
    // The lambda holds its own copy of work, so the detached thread does not depend on this call's
    // argument.
    std::thread([work] {
      try {
        work();
      } catch (...) {
        // A thread routine lets no exception out; the run has ended either way.
      }
    }).detach();
  } catch (...) {
    // No thread could be made: the accepted run goes ahead here, so that it ends and frees
    // the runner for the next request.
    work();
  }
}

void MainWindow::Quit(int exitCode) {
  // The tray icon goes before the quit message is posted, so none is left behind after exit.
  if (tray_) tray_->Remove();
  quitRequested_ = true;
  PostQuitMessage(exitCode);
}

}  // namespace tavrix
