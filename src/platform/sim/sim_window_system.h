/*
 * Windows are stored in windows_ by handle, while order_ keeps the handles in the order they were
 * added. Children filters order_ by parent, and the listing, search and removal methods are all
 * built on Children. Queries on an unknown handle go through Get, which answers with a hidden,
 * disabled default window instead of failing. SetText, Show, Move, SetForeground and most other
 * state changes check Exists first and change nothing for an unknown handle. Send, SetFocus and
 * BringToTop record without checking. Tests read the results from the public logs messages,
 * terminated, raised and attachments.
 */
#pragma once
// A small desktop held in memory, for tests: windows with a parent, class, caption, a text that
// they answer when asked (an edit's contents may differ from its caption), state, rectangles
// and menus. Top-level windows are listed in the order they were added (the first is on top);
// descendants depth first, in the order added. Messages posted or sent are recorded.

#include <utility>
#include <map>
#include <string>
#include <vector>

#include "platform/window_system.h"

namespace tavrix {

struct SimWindow {
  WindowId parent = 0;
  std::string className;
  std::string caption;
  std::string text;  // what the window answers when asked for its text
  bool visible = true;
  bool enabled = true;
  bool minimized = false;
  bool maximized = false;
  bool topmost = false;
  bool hung = false;  // answers no message
  WindowRect rect;    // screen coordinates
  WindowRect client;  // client area in screen coordinates
  uint32_t thread = 1;
  uint32_t process = 1;
  MenuId menu = 0;
  int32_t lastShowCommand = -1;
};

struct SimMessage {
  WindowId window = 0;
  uint32_t message = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
  bool posted = false;
};

class SimWindowSystem final : public WindowSystem {
 public:
  // A window with the fields that tell windows apart; the rest keep their defaults.
  static SimWindow Make(WindowId parent, std::string className, std::string caption,
                        std::string text = {}) {
    SimWindow window;
    window.parent = parent;
    window.className = std::move(className);
    window.caption = std::move(caption);
    window.text = std::move(text);
    return window;
  }
  // Adds a window (parent 0: top-level) and gives its handle; handles start at 0x100.
  WindowId Add(SimWindow window) {
    const WindowId id = nextId_;
    // Handles advance in steps of 4 (0x100, 0x104, 0x108, and so on) and are never reused after
    // Remove.
    nextId_ += 4;
    windows_[id] = std::move(window);
    order_.push_back(id);
    return id;
  }
  // at() throws std::out_of_range for an unknown handle, unlike the queries, which fall back to
  // Get.
  SimWindow& operator[](WindowId id) { return windows_.at(id); }
  void Remove(WindowId id) {
    // Descendants collects the whole subtree before anything is erased. order_ is filtered
    // afterwards so that it still holds exactly the handles in windows_.
    for (WindowId child : Descendants(id)) windows_.erase(child);
    windows_.erase(id);
    std::erase_if(order_, [this](WindowId w) { return !windows_.contains(w); });
    // The foreground is cleared only when it is the removed window itself, not when it is one of
    // the descendants.
    if (foreground == id) foreground = 0;
  }
  MenuId AddMenu(std::vector<MenuEntry> entries) {
    menus_.push_back(std::move(entries));
    // A menu's handle is its position counted from 1, which leaves 0 to mean no menu. MenuEntries
    // subtracts 1 again to find the entries.
    return menus_.size();
  }

  WindowId foreground = 0;
  bool foregroundRefused = false;  // SetForeground fails, as for a program not allowed to
  std::vector<SimMessage> messages;
  std::vector<WindowId> terminated;

  std::vector<WindowId> TopLevelWindows() const override { return Children(0); }
  std::vector<WindowId> Descendants(WindowId window) const override {
    std::vector<WindowId> all;
    AppendDescendants(window, all);
    return all;
  }
  WindowId ForegroundWindow() const override { return foreground; }
  WindowId FindByClass(const std::string& className) const override {
    // Only top-level windows are searched. The class name must match exactly, and the first one
    // added wins.
    for (WindowId w : Children(0)) {
      if (windows_.at(w).className == className) return w;
    }
    return 0;
  }
  bool Exists(WindowId window) const override { return windows_.contains(window); }
  WindowId Parent(WindowId window) const override { return Get(window).parent; }

  std::string ClassName(WindowId window) const override { return Get(window).className; }
  std::string Caption(WindowId window, size_t limit) const override {
    // substr stops at limit, so a limit longer than the caption returns the whole caption.
    return Get(window).caption.substr(0, limit);
  }
  // The third argument is ignored. A missing or hung window gives false and leaves text empty.
  bool AskText(WindowId window, size_t limit, uint32_t, std::string& text) override {
    text.clear();
    if (!Exists(window) || Get(window).hung) return false;
    text = Get(window).text.substr(0, limit);
    return true;
  }
  bool SetText(WindowId window, const std::string& text) override {
    if (!Exists(window) || Get(window).hung) return false;
    // Caption and text are both overwritten, so Caption and AskText agree afterwards.
    windows_[window].caption = text;
    windows_[window].text = text;
    return true;
  }

  bool IsVisible(WindowId window) const override { return Get(window).visible; }
  bool IsEnabled(WindowId window) const override { return Get(window).enabled; }
  bool IsMinimized(WindowId window) const override { return Get(window).minimized; }
  bool IsMaximized(WindowId window) const override { return Get(window).maximized; }
  // The message argument is ignored; only existence and the hung flag decide the answer.
  bool Responds(WindowId window, uint32_t) override {
    return Exists(window) && !Get(window).hung;
  }
  bool Rect(WindowId window, WindowRect& rect) const override {
    if (!Exists(window)) return false;
    rect = Get(window).rect;
    return true;
  }
  bool ClientRect(WindowId window, WindowRect& rect) const override {
    if (!Exists(window)) return false;
    const WindowRect& client = Get(window).client;
    // The client area is rebased at the origin. A client of 5,25,95,95 gives 0,0,90,70.
    rect = {0, 0, client.Width(), client.Height()};
    return true;
  }
  ScreenPoint ClientToScreen(WindowId window, ScreenPoint point) const override {
    // Both translations use the client's screen left and top. An unknown window uses the default
    // rectangle's corner.
    return {point.x + Get(window).client.left, point.y + Get(window).client.top};
  }
  ScreenPoint ScreenToClient(WindowId window, ScreenPoint point) const override {
    return {point.x - Get(window).client.left, point.y - Get(window).client.top};
  }

  bool SetForeground(WindowId window) override {
    // A test sets foregroundRefused to make the request fail while leaving the foreground
    // unchanged.
    if (foregroundRefused || !Exists(window)) return false;
    foreground = window;
    return true;
  }
  // Raising only appends to the log; the order of windows is not changed.
  void BringToTop(WindowId window) override { raised.push_back(window); }
  void Show(WindowId window, int32_t command) override {
    if (!Exists(window)) return;
    SimWindow& w = windows_[window];
    w.lastShowCommand = command;
    // Command 0 hides the window, 2, 6 and 7 mark it minimized, and 3 marks it maximized. Any
    // other command shows it with neither flag set.
    w.visible = command != 0;
    w.minimized = command == 2 || command == 6 || command == 7;
    w.maximized = command == 3;
  }
  bool Move(WindowId window, int32_t x, int32_t y, int32_t width, int32_t height,
            bool) override {
    if (!Exists(window)) return false;
    SimWindow& w = windows_[window];
    const WindowRect old = w.rect;
    // Example: rect 0,0,100,100 with client 5,25,95,95 moved to 10,10 with size 200 by 50 gives
    // rect 10,10,210,60 and client 15,35,205,55. The final bool argument is ignored.
    w.rect = {x, y, x + width, y + height};
    // The client area keeps its borders.
    w.client = {w.client.left + w.rect.left - old.left, w.client.top + w.rect.top - old.top,
                w.client.right + w.rect.right - old.right,
                w.client.bottom + w.rect.bottom - old.bottom};
    return true;
  }
  bool SetTopmost(WindowId window, bool topmost) override {
    if (!Exists(window)) return false;
    windows_[window].topmost = topmost;
    return true;
  }
  void Enable(WindowId window, bool enable) override {
    if (Exists(window)) windows_[window].enabled = enable;
  }
  WindowId Focus() const override { return focus; }
  // No existence check is made; the previous focus is returned, 0 if nothing had focus.
  WindowId SetFocus(WindowId window) override {
    const WindowId previous = focus;
    focus = window;
    return previous;
  }
  void SetActive(WindowId window) override { active = window; }

  bool Post(WindowId window, uint32_t message, uintptr_t wParam, intptr_t lParam) override {
    if (!Exists(window)) return false;
    messages.push_back({window, message, wParam, lParam, true});
    return true;
  }
  intptr_t Send(WindowId window, uint32_t message, uintptr_t wParam, intptr_t lParam) override {
    // The message is logged even for an unknown handle, and the result is always 0.
    messages.push_back({window, message, wParam, lParam, false});
    return 0;
  }
  bool SendWithTimeout(WindowId window, uint32_t message, uintptr_t wParam, intptr_t lParam,
                       uint32_t, intptr_t& answer) override {
    answer = 0;
    // A missing or hung window gives false with answer 0 and leaves nothing in the log.
    if (!Exists(window) || Get(window).hung) return false;
    messages.push_back({window, message, wParam, lParam, false});
    return true;
  }
  intptr_t SendWithText(WindowId window, uint32_t message, uintptr_t wParam,
                        const std::string&) override {
    // The text is dropped; the message is logged with an lParam of 0.
    return Send(window, message, wParam, 0);
  }
  intptr_t SendForText(WindowId window, uint32_t message, uintptr_t wParam, size_t,
                       std::string& text) override {
    text.clear();
    return Send(window, message, wParam, 0);
  }
  bool SendForRemoteText(WindowId window, uint32_t message, uintptr_t wParam, size_t,
                         std::string& text) override {
    text.clear();
    Send(window, message, wParam, 0);
    // The message is logged, but the call always returns false with empty text.
    return false;
  }

  // The fixed value 99 differs from the default thread 1 given to every new window.
  uint32_t CurrentThread() const override { return 99; }
  uint32_t WindowThread(WindowId window) const override { return Get(window).thread; }
  uint32_t ProcessId(WindowId window) const override { return Get(window).process; }
  bool AttachThreadInput(uint32_t thread, uint32_t toThread, bool attach) override {
    // Attachments are only logged; no window's thread changes.
    attachments.push_back({thread, toThread, attach});
    return true;
  }
  // The process's windows go with it.
  bool TerminateProcessOf(WindowId window, uint32_t) override {
    if (!Exists(window)) return false;
    terminated.push_back(window);
    const uint32_t process = Get(window).process;
    // Children returns a copy, so Remove can change order_ during the loop. Every top-level window
    // of the same process goes, and Remove takes its descendants with it.
    for (WindowId top : Children(0)) {
      if (Exists(top) && Get(top).process == process) Remove(top);
    }
    return true;
  }

  MenuId MenuBar(WindowId window) const override { return Get(window).menu; }
  std::vector<MenuEntry> MenuEntries(MenuId menu) const override {
    // Handles outside 1 to the number of menus, and 0, give no entries.
    if (menu == 0 || menu > menus_.size()) return {};
    return menus_[menu - 1];
  }

  bool Caret(uint32_t thread, WindowId& owner, ScreenPoint& clientPoint) const override {
    // The caret is reported only when its owner's thread equals the thread asked about. The point
    // is handed back unchanged, in client coordinates.
    if (caretOwner == 0 || Get(caretOwner).thread != thread) return false;
    owner = caretOwner;
    clientPoint = caret;
    return true;
  }

  struct Attachment {
    uint32_t thread;
    uint32_t toThread;
    bool attach;
  };
  std::vector<Attachment> attachments;
  std::vector<WindowId> raised;
  WindowId focus = 0;
  WindowId active = 0;
  WindowId caretOwner = 0;
  ScreenPoint caret;  // in the caret owner's client coordinates

 private:
  const SimWindow& Get(WindowId window) const {
    // Built once and shared by every lookup of an unknown handle.
    static const SimWindow kNone = [] {
      SimWindow none;
      none.visible = false;
      none.enabled = false;
      return none;
    }();
    auto found = windows_.find(window);
    return found == windows_.end() ? kNone : found->second;
  }
  std::vector<WindowId> Children(WindowId parent) const {
    std::vector<WindowId> children;
    for (WindowId w : order_) {
      // at() cannot throw here while order_ holds exactly the keys of windows_.
      if (windows_.at(w).parent == parent) children.push_back(w);
    }
    return children;
  }
  void AppendDescendants(WindowId window, std::vector<WindowId>& all) const {
    // Depth first, parent before child. If A has children B and C and B has child D,
    // Descendants(A) gives B, D, C.
    for (WindowId child : Children(window)) {
      all.push_back(child);
      AppendDescendants(child, all);
    }
  }

  std::map<WindowId, SimWindow> windows_;
  std::vector<WindowId> order_;
  std::vector<std::vector<MenuEntry>> menus_;
  WindowId nextId_ = 0x100;
};

}  // namespace tavrix
