/*
 * Supplies the window system for a build without a desktop, through one instance created on the
 * first HostWindowSystem call. Searches return 0 or empty lists, state queries report false,
 * actions do nothing or return false, and sends return 0 or false. Callers therefore see every
 * window as absent.
 */
#include "platform/window_system.h"

namespace tavrix {
namespace {

// This build runs without a desktop: there are no windows, so no search finds one and every
// operation on a window fails.
class NoWindows final : public WindowSystem {
 public:
  // An empty list means a loop over windows runs zero times.
  std::vector<WindowId> TopLevelWindows() const override { return {}; }
  std::vector<WindowId> Descendants(WindowId) const override { return {}; }
  // Window id 0 stands for no window in every lookup here.
  WindowId ForegroundWindow() const override { return 0; }
  WindowId FindByClass(const std::string&) const override { return 0; }
  bool Exists(WindowId) const override { return false; }
  WindowId Parent(WindowId) const override { return 0; }

  std::string ClassName(WindowId) const override { return {}; }
  // The size limit is ignored, since there is no caption to cut.
  std::string Caption(WindowId, size_t) const override { return {}; }
  // Unlike the send calls below, this leaves the output text as it was when it fails.
  bool AskText(WindowId, size_t, uint32_t, std::string&) override { return false; }
  bool SetText(WindowId, const std::string&) override { return false; }

  bool IsVisible(WindowId) const override { return false; }
  bool IsEnabled(WindowId) const override { return false; }
  bool IsMinimized(WindowId) const override { return false; }
  bool IsMaximized(WindowId) const override { return false; }
  bool Responds(WindowId, uint32_t) override { return false; }
  bool Rect(WindowId, WindowRect&) const override { return false; }
  bool ClientRect(WindowId, WindowRect&) const override { return false; }
  // Conversions return the point unchanged, as if every client area sat at the screen origin.
  ScreenPoint ClientToScreen(WindowId, ScreenPoint point) const override { return point; }
  ScreenPoint ScreenToClient(WindowId, ScreenPoint point) const override { return point; }

  bool SetForeground(WindowId) override { return false; }
  void BringToTop(WindowId) override {}
  void Show(WindowId, int32_t) override {}
  bool Move(WindowId, int32_t, int32_t, int32_t, int32_t, bool) override { return false; }
  bool SetTopmost(WindowId, bool) override { return false; }
  void Enable(WindowId, bool) override {}
  WindowId Focus() const override { return 0; }
  WindowId SetFocus(WindowId) override { return 0; }
  void SetActive(WindowId) override {}

  bool Post(WindowId, uint32_t, uintptr_t, intptr_t) override { return false; }
  // A result of 0 cannot be told apart from a handler that answered 0.
  intptr_t Send(WindowId, uint32_t, uintptr_t, intptr_t) override { return 0; }
  // Returns false and never writes the result argument, so callers must check the return value
  // before reading it.
  bool SendWithTimeout(WindowId, uint32_t, uintptr_t, intptr_t, uint32_t, intptr_t&) override {
    return false;
  }
  intptr_t SendWithText(WindowId, uint32_t, uintptr_t, const std::string&) override { return 0; }
  // Text outputs are cleared, so a caller never reads stale text from an earlier call.
  intptr_t SendForText(WindowId, uint32_t, uintptr_t, size_t, std::string& text) override {
    text.clear();
    return 0;
  }
  bool SendForRemoteText(WindowId, uint32_t, uintptr_t, size_t, std::string& text) override {
    text.clear();
    return false;
  }

  // Thread and process ids answer 0 for every window, and attaching input or ending a window's
  // process always fails.
  uint32_t CurrentThread() const override { return 0; }
  uint32_t WindowThread(WindowId) const override { return 0; }
  uint32_t ProcessId(WindowId) const override { return 0; }
  bool AttachThreadInput(uint32_t, uint32_t, bool) override { return false; }
  bool TerminateProcessOf(WindowId, uint32_t) override { return false; }

  MenuId MenuBar(WindowId) const override { return 0; }
  std::vector<MenuEntry> MenuEntries(MenuId) const override { return {}; }

  // No caret is reported, and the window and point outputs are left unset.
  bool Caret(uint32_t, WindowId&, ScreenPoint&) const override { return false; }
};

}  // namespace

WindowSystem& HostWindowSystem() {
  static NoWindows windows;
  return windows;
}

}  // namespace tavrix
