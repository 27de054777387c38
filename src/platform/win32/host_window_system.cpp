#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/window_system.h"

namespace tavrix {
namespace {

HWND Handle(WindowId window) { return reinterpret_cast<HWND>(window); }
WindowId Id(HWND window) { return reinterpret_cast<WindowId>(window); }

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<WindowId>*>(list)->push_back(Id(window));
  return TRUE;
}

struct ProcessHandleCloser {
  void operator()(HANDLE process) const { CloseHandle(process); }
};
using ProcessHandle = std::unique_ptr<void, ProcessHandleCloser>;

// Memory allocated inside another process, freed with it.
class RemoteBuffer {
 public:
  RemoteBuffer(HANDLE process, size_t size)
      : process_(process),
        address_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE)) {}
  ~RemoteBuffer() {
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
  }
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;
  void* Address() const { return address_; }

 private:
  HANDLE process_;
  void* address_;
};

std::string UpToTerminator(const std::vector<char>& buffer) {
  size_t length = 0;
  while (length < buffer.size() && buffer[length] != '\0') ++length;
  return std::string(buffer.data(), length);
}

class Win32WindowSystem final : public WindowSystem {
 public:
  std::vector<WindowId> TopLevelWindows() const override {
    std::vector<WindowId> windows;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
  }
  std::vector<WindowId> Descendants(WindowId window) const override {
    std::vector<WindowId> windows;
    HWND parent = window ? Handle(window) : GetDesktopWindow();
    EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
  }
  WindowId ForegroundWindow() const override { return Id(GetForegroundWindow()); }
  WindowId FindByClass(const std::string& className) const override {
    return Id(FindWindowA(className.c_str(), nullptr));
  }
  bool Exists(WindowId window) const override { return window && IsWindow(Handle(window)); }
  WindowId Parent(WindowId window) const override { return Id(GetParent(Handle(window))); }

  std::string ClassName(WindowId window) const override {
    // Class names are at most 256 characters.
    std::vector<char> buffer(257, '\0');
    const int length = GetClassNameA(Handle(window), buffer.data(), static_cast<int>(buffer.size()));
    return length > 0 ? std::string(buffer.data(), static_cast<size_t>(length)) : std::string();
  }
  std::string Caption(WindowId window, size_t limit) const override {
    // For another program's window this reads the caption the system keeps, without a message.
    std::vector<char> buffer(limit + 1, '\0');
    const int length =
        GetWindowTextA(Handle(window), buffer.data(), static_cast<int>(buffer.size()));
    return std::string(buffer.data(), length > 0 ? static_cast<size_t>(length) : 0);
  }
  bool AskText(WindowId window, size_t limit, uint32_t timeoutMilliseconds,
               std::string& text) override {
    text.clear();
    std::vector<char> buffer(limit + 1, '\0');
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(Handle(window), WM_GETTEXT, buffer.size(),
                             reinterpret_cast<LPARAM>(buffer.data()), SMTO_ABORTIFHUNG,
                             timeoutMilliseconds, &answer)) {
      return false;
    }
    text = UpToTerminator(buffer);
    return true;
  }
  bool SetText(WindowId window, const std::string& text) override {
    return SendMessageA(Handle(window), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())) !=
           FALSE;
  }

  bool IsVisible(WindowId window) const override { return IsWindowVisible(Handle(window)); }
  bool IsEnabled(WindowId window) const override { return IsWindowEnabled(Handle(window)); }
  bool IsMinimized(WindowId window) const override { return IsIconic(Handle(window)); }
  bool IsMaximized(WindowId window) const override { return IsZoomed(Handle(window)); }
  bool Responds(WindowId window, uint32_t timeoutMilliseconds) override {
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(Handle(window), WM_NULL, 0, 0, SMTO_ABORTIFHUNG,
                               timeoutMilliseconds, &answer) != 0;
  }
  bool Rect(WindowId window, WindowRect& rect) const override {
    RECT r;
    if (!GetWindowRect(Handle(window), &r)) return false;
    rect = {r.left, r.top, r.right, r.bottom};
    return true;
  }
  bool ClientRect(WindowId window, WindowRect& rect) const override {
    RECT r;
    if (!GetClientRect(Handle(window), &r)) return false;
    rect = {r.left, r.top, r.right, r.bottom};
    return true;
  }
  ScreenPoint ClientToScreen(WindowId window, ScreenPoint point) const override {
    POINT p{point.x, point.y};
    ::ClientToScreen(Handle(window), &p);
    return {p.x, p.y};
  }
  ScreenPoint ScreenToClient(WindowId window, ScreenPoint point) const override {
    POINT p{point.x, point.y};
    ::ScreenToClient(Handle(window), &p);
    return {p.x, p.y};
  }

  bool SetForeground(WindowId window) override {
    return SetForegroundWindow(Handle(window)) != FALSE;
  }
  void BringToTop(WindowId window) override { BringWindowToTop(Handle(window)); }
  void Show(WindowId window, int32_t command) override { ShowWindow(Handle(window), command); }
  bool Move(WindowId window, int32_t x, int32_t y, int32_t width, int32_t height,
            bool repaint) override {
    return MoveWindow(Handle(window), x, y, width, height, repaint) != FALSE;
  }
  bool SetTopmost(WindowId window, bool topmost) override {
    return SetWindowPos(Handle(window), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE) != FALSE;
  }
  void Enable(WindowId window, bool enable) override { EnableWindow(Handle(window), enable); }
  WindowId Focus() const override { return Id(GetFocus()); }
  WindowId SetFocus(WindowId window) override { return Id(::SetFocus(Handle(window))); }
  void SetActive(WindowId window) override { SetActiveWindow(Handle(window)); }

  bool Post(WindowId window, uint32_t message, uintptr_t wParam, intptr_t lParam) override {
    return PostMessageA(Handle(window), message, wParam, lParam) != FALSE;
  }
  intptr_t Send(WindowId window, uint32_t message, uintptr_t wParam, intptr_t lParam) override {
    return SendMessageA(Handle(window), message, wParam, lParam);
  }
  bool SendWithTimeout(WindowId window, uint32_t message, uintptr_t wParam, intptr_t lParam,
                       uint32_t timeoutMilliseconds, intptr_t& answer) override {
    DWORD_PTR result = 0;
    const bool answered = SendMessageTimeoutA(Handle(window), message, wParam, lParam,
                                              SMTO_ABORTIFHUNG, timeoutMilliseconds,
                                              &result) != 0;
    answer = static_cast<intptr_t>(result);
    return answered;
  }
  intptr_t SendWithText(WindowId window, uint32_t message, uintptr_t wParam,
                        const std::string& text) override {
    return SendMessageA(Handle(window), message, wParam, reinterpret_cast<LPARAM>(text.c_str()));
  }
  intptr_t SendForText(WindowId window, uint32_t message, uintptr_t wParam, size_t capacity,
                       std::string& text) override {
    std::vector<char> buffer(capacity + sizeof(WORD) + 1, '\0');
    const WORD declared = static_cast<WORD>(capacity > 0xFFFF ? 0xFFFF : capacity);
    memcpy(buffer.data(), &declared, sizeof declared);
    const LRESULT answer =
        SendMessageA(Handle(window), message, wParam, reinterpret_cast<LPARAM>(buffer.data()));
    // EM_GETLINE leaves its first word unterminated when the line is shorter: cut by answer.
    if (answer >= 0 && static_cast<size_t>(answer) < buffer.size()) {
      buffer[static_cast<size_t>(answer)] = '\0';
    }
    text = UpToTerminator(buffer);
    return answer;
  }
  bool SendForRemoteText(WindowId window, uint32_t message, uintptr_t wParam, size_t capacity,
                         std::string& text) override {
    text.clear();
    DWORD processId = 0;
    GetWindowThreadProcessId(Handle(window), &processId);
    ProcessHandle process(OpenProcess(
        PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION,
        FALSE, processId));
    if (!process) return false;
    RemoteBuffer remote(process.get(), capacity);
    if (!remote.Address()) return false;
    SendMessageA(Handle(window), message, wParam, reinterpret_cast<LPARAM>(remote.Address()));
    std::vector<char> buffer(capacity + 1, '\0');
    SIZE_T read = 0;
    if (!ReadProcessMemory(process.get(), remote.Address(), buffer.data(), capacity, &read)) {
      return false;
    }
    buffer.resize(read);
    text = UpToTerminator(buffer);
    return true;
  }

  uint32_t CurrentThread() const override { return GetCurrentThreadId(); }
  uint32_t WindowThread(WindowId window) const override {
    return GetWindowThreadProcessId(Handle(window), nullptr);
  }
  uint32_t ProcessId(WindowId window) const override {
    DWORD processId = 0;
    GetWindowThreadProcessId(Handle(window), &processId);
    return processId;
  }
  bool AttachThreadInput(uint32_t thread, uint32_t toThread, bool attach) override {
    return ::AttachThreadInput(thread, toThread, attach) != FALSE;
  }
  bool TerminateProcessOf(WindowId window, uint32_t exitCode) override {
    ProcessHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, ProcessId(window)));
    return process && TerminateProcess(process.get(), exitCode);
  }

  MenuId MenuBar(WindowId window) const override {
    return reinterpret_cast<MenuId>(GetMenu(Handle(window)));
  }
  std::vector<MenuEntry> MenuEntries(MenuId menu) const override {
    std::vector<MenuEntry> entries;
    HMENU handle = reinterpret_cast<HMENU>(menu);
    const int count = GetMenuItemCount(handle);
    for (int position = 0; position < count; ++position) {
      MenuEntry entry;
      const int length = GetMenuStringA(handle, position, nullptr, 0, MF_BYPOSITION);
      if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
        GetMenuStringA(handle, position, buffer.data(), length + 1, MF_BYPOSITION);
        entry.text = UpToTerminator(buffer);
      }
      entry.submenu = reinterpret_cast<MenuId>(GetSubMenu(handle, position));
      const UINT command = GetMenuItemID(handle, position);
      entry.commandId = command == static_cast<UINT>(-1) ? 0 : command;
      entries.push_back(std::move(entry));
    }
    return entries;
  }

  bool Caret(uint32_t thread, WindowId& owner, ScreenPoint& clientPoint) const override {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(thread, &info) || info.hwndCaret == nullptr) return false;
    owner = Id(info.hwndCaret);
    clientPoint = {info.rcCaret.left, info.rcCaret.top};
    return true;
  }
};

}  // namespace

WindowSystem& HostWindowSystem() {
  static Win32WindowSystem windows;
  return windows;
}

}  // namespace tavrix
