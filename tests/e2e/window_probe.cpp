// Looks at a running Tavrix from outside, for the end-to-end tests: what its robot list shows,
// which message box it asks, whether a hotkey combination is free, and its tray icon's clicks.
//
//   window-probe list            "window <visible>", "iconic <minimised>", then per row
//                                "row <n> <checked> <x> <y> <name>" (x, y: its check box),
//                                per column "column <n> <x> <y>" (its header's centre) and
//                                per button "button <id> <x> <y>"
//   window-probe message         "message <text>" of a message box titled "Tavrix", if any
//   window-probe hotkey MODS VK  "free" (exit 0) when the combination can be registered,
//                                else "taken <error>" (exit 1)
//   window-probe tray MESSAGE    posts a mouse message (513 left, 516 right button down) as
//                                the tray icon's notification
//   window-probe row-request N   asks for the robot of row N as another instance may, and
//                                returns once it has run
//   window-probe dialog TITLE    of the visible dialog TITLE, per visible control
//                                "control <id> <enabled> <checked> <x> <y> <text>" (x, y: its
//                                centre) and per list cell "cell <row> <column> <text>"
// The list lives in Tavrix's memory: items and texts are read through a buffer placed there.

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

HWND MainWindow() {
  HWND window = nullptr;
  while ((window = FindWindowExA(nullptr, window, "#32770", "Tavrix")) != nullptr) {
    if (GetDlgItem(window, 1000)) return window;  // the one with the robot list
  }
  return nullptr;
}

// A buffer in the list's process.
class RemoteBuffer {
 public:
  RemoteBuffer(HWND window, size_t size) : size_(size) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                           processId);
    if (process_) {
      memory_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    }
  }
  ~RemoteBuffer() {
    if (memory_) VirtualFreeEx(process_, memory_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
  }
  bool ok() const { return memory_ != nullptr; }
  char* at(size_t offset) const { return static_cast<char*>(memory_) + offset; }
  void Write(size_t offset, const void* data, size_t size) const {
    WriteProcessMemory(process_, at(offset), data, size, nullptr);
  }
  void Read(size_t offset, void* data, size_t size) const {
    ReadProcessMemory(process_, at(offset), data, size, nullptr);
  }

 private:
  HANDLE process_ = nullptr;
  void* memory_ = nullptr;
  size_t size_;
};

std::string ItemText(HWND list, const RemoteBuffer& buffer, int row, int column) {
  LVITEMA item = {};
  item.iSubItem = column;
  item.pszText = buffer.at(512);
  item.cchTextMax = 256;
  buffer.Write(0, &item, sizeof item);
  SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row),
               reinterpret_cast<LPARAM>(buffer.at(0)));
  char text[257] = {};
  buffer.Read(512, text, 256);
  return text;
}

// The screen centre of the row's check box: the state image, 16 pixels wide, lies just left of
// the item's icon (Wine's hit test reports the whole first column as the state image).
bool CheckBoxCentre(HWND list, const RemoteBuffer& buffer, int row, POINT& centre) {
  RECT icon = {};
  icon.left = LVIR_ICON;
  buffer.Write(0, &icon, sizeof icon);
  if (!SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                    reinterpret_cast<LPARAM>(buffer.at(0)))) {
    return false;
  }
  buffer.Read(0, &icon, sizeof icon);
  centre = {icon.left - 8, (icon.top + icon.bottom) / 2};
  ClientToScreen(list, &centre);
  return true;
}

int ListRows() {
  const HWND main = MainWindow();
  if (!main) return 1;
  const HWND list = GetDlgItem(main, 1000);
  std::printf("window %d\n", IsWindowVisible(main) ? 1 : 0);
  std::printf("iconic %d\n", IsIconic(main) ? 1 : 0);
  RemoteBuffer buffer(list, 1024);
  if (!buffer.ok()) return 1;
  const HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  const int columns = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
  for (int column = 0; column < columns; ++column) {
    RECT area = {};
    SendMessageA(header, HDM_GETITEMRECT, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(buffer.at(0)));
    buffer.Read(0, &area, sizeof area);
    POINT centre = {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    ClientToScreen(header, &centre);
    std::printf("column %d %ld %ld\n", column, centre.x, centre.y);
  }
  for (int id = 1001; id <= 1009; ++id) {
    RECT area = {};
    GetWindowRect(GetDlgItem(main, id), &area);
    std::printf("button %d %ld %ld\n", id, (area.left + area.right) / 2, (area.top + area.bottom) / 2);
  }
  const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < count; ++row) {
    const UINT state = static_cast<UINT>(
        SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK));
    POINT box = {-1, -1};
    CheckBoxCentre(list, buffer, row, box);
    std::printf("row %d %d %ld %ld %s\n", row, (state >> 12) == 2 ? 1 : 0, box.x, box.y,
                ItemText(list, buffer, row, 1).c_str());
  }
  return 0;
}

BOOL CALLBACK FindMessageText(HWND child, LPARAM found) {
  char className[32] = {};
  GetClassNameA(child, className, sizeof className);
  if (_stricmp(className, "Static") != 0) return TRUE;
  char text[1024] = {};
  SendMessageA(child, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  if (text[0] == 0) return TRUE;
  *reinterpret_cast<std::string*>(found) = text;
  return FALSE;
}

int MessageText() {
  HWND window = nullptr;
  while ((window = FindWindowExA(nullptr, window, "#32770", "Tavrix")) != nullptr) {
    if (!IsWindowVisible(window) || GetDlgItem(window, 1000)) continue;
    std::string text;
    EnumChildWindows(window, &FindMessageText, reinterpret_cast<LPARAM>(&text));
    for (char& c : text) {
      if (c == '\n') c = '|';
    }
    std::printf("message %s\n", text.c_str());
    return 0;
  }
  return 1;
}

int TryHotkey(UINT modifiers, UINT key) {
  if (RegisterHotKey(nullptr, 1, modifiers, key)) {
    UnregisterHotKey(nullptr, 1);
    std::printf("free\n");
    return 0;
  }
  std::printf("taken %lu\n", GetLastError());
  return 1;
}

int TrayClick(LPARAM mouseMessage) {
  const HWND main = MainWindow();
  const HWND tray = main ? FindWindowExA(main, nullptr, "TavrixTrayWindow", nullptr) : nullptr;
  if (!tray) return 1;
  return PostMessageA(tray, WM_APP + 1, 128, mouseMessage) ? 0 : 1;
}

int RowRequest(long row) {
  const HWND main = MainWindow();
  if (!main) return 1;
  SendMessageA(main, WM_USER + 2, 0, row);
  return 0;
}

BOOL CALLBACK PrintControl(HWND control, LPARAM) {
  if (!IsWindowVisible(control)) return TRUE;
  char text[512] = {};
  SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  RECT area = {};
  GetWindowRect(control, &area);
  char className[32] = {};
  GetClassNameA(control, className, sizeof className);
  const bool button = _stricmp(className, "Button") == 0;
  std::printf("control %d %d %d %ld %ld %s\n", GetDlgCtrlID(control),
              IsWindowEnabled(control) ? 1 : 0,
              button && SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0,
              (area.left + area.right) / 2, (area.top + area.bottom) / 2, text);
  if (_stricmp(className, "SysListView32") != 0) return TRUE;
  RemoteBuffer buffer(control, 1024);
  if (!buffer.ok()) return TRUE;
  const HWND header = reinterpret_cast<HWND>(SendMessageA(control, LVM_GETHEADER, 0, 0));
  const int columns = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
  const int rows = static_cast<int>(SendMessageA(control, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      std::printf("cell %d %d %s\n", row, column, ItemText(control, buffer, row, column).c_str());
    }
  }
  return TRUE;
}

int DialogControls(const char* title) {
  HWND window = nullptr;
  while ((window = FindWindowExA(nullptr, window, "#32770", title)) != nullptr) {
    if (!IsWindowVisible(window)) continue;
    EnumChildWindows(window, &PrintControl, 0);
    return 0;
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "list") == 0) return ListRows();
  if (argc == 2 && std::strcmp(argv[1], "message") == 0) return MessageText();
  if (argc == 4 && std::strcmp(argv[1], "hotkey") == 0) {
    return TryHotkey(std::strtoul(argv[2], nullptr, 0), std::strtoul(argv[3], nullptr, 0));
  }
  if (argc == 3 && std::strcmp(argv[1], "tray") == 0) return TrayClick(std::atol(argv[2]));
  if (argc == 3 && std::strcmp(argv[1], "row-request") == 0) return RowRequest(std::atol(argv[2]));
  if (argc == 3 && std::strcmp(argv[1], "dialog") == 0) return DialogControls(argv[2]);
  std::fprintf(stderr,
               "usage: window-probe list | message | hotkey MODS VK | tray MESSAGE | "
               "row-request N | dialog TITLE\n");
  return 2;
}
