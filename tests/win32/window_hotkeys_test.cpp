// Robot hotkeys against the real system: a registered key combination is taken for every
// other window until its last robot lets go of it.

#include <gtest/gtest.h>

#include "app/hotkey_registry.h"
#include "platform/win32/keyboard_input_win32.h"
#include "platform/win32/window_hotkeys.h"

namespace tavrix {
namespace {

// A message-only STATIC window that is never shown and exists only to own hotkey registrations; it
// is destroyed with the object.
class MessageWindow {
 public:
  MessageWindow()
      : window_(CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                                nullptr)) {}
  ~MessageWindow() { DestroyWindow(window_); }
  HWND get() const { return window_; }

 private:
  HWND window_;
};

// Whether another window could take Ctrl+Shift+F9 now.
bool FreeForOthers() {
  MessageWindow other;
  // A new window can register the combination only if no other window holds it, and the
  // registration is undone at once so the check leaves nothing behind.
  if (!RegisterHotKey(other.get(), 1, MOD_CONTROL | MOD_SHIFT, VK_F9)) return false;
  UnregisterHotKey(other.get(), 1);
  return true;
}

// Adding the same combination twice shares one system registration, and the key is released only
// after the second drop.
TEST(WindowHotkeys, SharedKeyIsHeldUntilItsLastRobotLetsGo) {
  MessageWindow main;
  ASSERT_NE(main.get(), nullptr);
  WindowHotkeys system(main.get());
  Win32KeyboardInput layout;
  HotkeyRegistry registry(system, layout);
  ASSERT_TRUE(FreeForOthers());

  registry.AddHotkey("Ctrl + Shift + <F9>");
  registry.AddHotkey("Ctrl + Shift + <F9>");
  // The identifier is a global atom whose name, "^+<f9>", encodes Ctrl as ^ and Shift as +.
  const uint32_t id = registry.IdOf("Ctrl + Shift + <F9>");
  ASSERT_NE(id, 0u);
  char atomName[64] = {};
  ASSERT_GT(GlobalGetAtomNameA(static_cast<ATOM>(id), atomName, sizeof atomName), 0u);
  EXPECT_STREQ(atomName, "^+<f9>");
  EXPECT_FALSE(FreeForOthers());

  registry.DropHotkey("Ctrl + Shift + <F9>");
  EXPECT_FALSE(FreeForOthers());
  registry.DropHotkey("Ctrl + Shift + <F9>");
  EXPECT_TRUE(FreeForOthers());
  // Once the last robot drops the key, the registration is removed and the atom is deleted with
  // it.
  EXPECT_EQ(GlobalFindAtomA("^+<f9>"), 0) << "the atom went with the registration";
}

// When another window already holds the combination, AddHotkey refuses it, TakeRefused returns its
// text, and no identifier is assigned.
TEST(WindowHotkeys, AKeyAnotherWindowHoldsIsReported) {
  MessageWindow holder;
  ASSERT_TRUE(RegisterHotKey(holder.get(), 7, MOD_CONTROL | MOD_SHIFT, VK_F9));
  MessageWindow main;
  WindowHotkeys system(main.get());
  Win32KeyboardInput layout;
  HotkeyRegistry registry(system, layout);
  registry.AddHotkey("Ctrl + Shift + <F9>");
  EXPECT_EQ(registry.TakeRefused(), std::vector<std::string>{"Ctrl + Shift + <F9>"});
  EXPECT_EQ(registry.IdOf("Ctrl + Shift + <F9>"), 0u);
  // The key is released before the holder window is destroyed.
  UnregisterHotKey(holder.get(), 7);
}

}  // namespace
}  // namespace tavrix
