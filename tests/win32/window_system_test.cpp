// The desktop's windows through the Win32 window system: a window made here with an edit
// control, a hidden label, a status bar and a menu bar with a submenu, found and read back.

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/window_system.h"

namespace tavrix {
namespace {

// The handle's value itself is used as the window's identifier.
WindowId Id(HWND window) { return reinterpret_cast<WindowId>(window); }

class TestWindow {
 public:
  TestWindow() {
    // The bar classes must be registered before the status bar below can be created.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TavrixWindowSystemTest";
    RegisterClassA(&windowClass);
    HMENU submenu = CreatePopupMenu();
    AppendMenuA(submenu, MF_STRING, 311, "As &Text");
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 301, "&New");
    AppendMenuA(file, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), "E&xport");
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    window = CreateWindowA("TavrixWindowSystemTest", "Window system test", WS_OVERLAPPEDWINDOW,
                           50, 60, 400, 300, nullptr, bar, windowClass.hInstance, nullptr);
    edit = CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 10, 10, 200, 80,
                         window, nullptr, windowClass.hInstance, nullptr);
    // The label is created without WS_VISIBLE, so it stays hidden while its parent is shown.
    label = CreateWindowA("STATIC", "hidden words", WS_CHILD, 10, 100, 200, 20, window, nullptr,
                          windowClass.hInstance, nullptr);
    // The status bar is created with zero size and lays itself out along its parent's bottom edge.
    status = CreateWindowA(STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window,
                           nullptr, windowClass.hInstance, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("first line\r\nsecond line"));
    // The first part ends at x 100, and -1 stretches the second part to the right edge; the text
    // is set on part 1, the second part.
    const int edges[] = {100, -1};
    SendMessageA(status, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(edges));
    SendMessageA(status, SB_SETTEXTA, 1, reinterpret_cast<LPARAM>("part two"));
  }
  ~TestWindow() { DestroyWindow(window); }

  HWND window;
  HWND edit;
  HWND label;
  HWND status;
};

// Descendants lists children in the order they were created: edit, label, then status bar. Passing
// 0 also reaches the edit control through the whole desktop.
TEST(WindowSystem, FindsReadsAndListsAWindowAndItsChildren) {
  TestWindow test;
  WindowSystem& windows = HostWindowSystem();
  const auto top = windows.TopLevelWindows();
  EXPECT_NE(std::find(top.begin(), top.end(), Id(test.window)), top.end());
  const auto children = windows.Descendants(Id(test.window));
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children[0], Id(test.edit));
  EXPECT_EQ(children[1], Id(test.label));
  const auto everything = windows.Descendants(0);
  EXPECT_NE(std::find(everything.begin(), everything.end(), Id(test.edit)), everything.end());

  EXPECT_EQ(windows.ClassName(Id(test.window)), "TavrixWindowSystemTest");
  EXPECT_EQ(windows.Caption(Id(test.window), 1024), "Window system test");
  // With a limit of 6 the caption is cut to its first six characters.
  EXPECT_EQ(windows.Caption(Id(test.window), 6), "Window");
  std::string text;
  ASSERT_TRUE(windows.AskText(Id(test.edit), 32767, 5000, text));
  EXPECT_EQ(text, "first line\r\nsecond line");
  EXPECT_TRUE(windows.IsVisible(Id(test.edit)));
  EXPECT_FALSE(windows.IsVisible(Id(test.label)));
  EXPECT_TRUE(windows.Responds(Id(test.window), 5000));
  EXPECT_EQ(windows.Parent(Id(test.edit)), Id(test.window));

  // A line of an edit control through a buffer whose first word holds its size.
  std::string line;
  EXPECT_EQ(windows.SendForText(Id(test.edit), EM_GETLINE, 1, 100, line), 11);
  EXPECT_EQ(line, "second line");
  // The status bar's part through memory of the window's own process.
  std::string part;
  // Part 1 of the status bar is read into a 4095-character buffer.
  ASSERT_TRUE(windows.SendForRemoteText(Id(test.status), SB_GETTEXTA, 1, 4095, part));
  EXPECT_EQ(part, "part two");
}

// Rectangles are screen coordinates as left, top, right, bottom.
TEST(WindowSystem, MovesShowsAndMakesTopmost) {
  TestWindow test;
  WindowSystem& windows = HostWindowSystem();
  WindowRect rect;
  ASSERT_TRUE(windows.Rect(Id(test.window), rect));
  // The window was created at 50,60 with size 400x300, which gives a right edge of 450 and a
  // bottom edge of 360.
  EXPECT_EQ(rect, (WindowRect{50, 60, 450, 360}));
  ASSERT_TRUE(windows.Move(Id(test.window), 70, 80, 300, 200, true));
  ASSERT_TRUE(windows.Rect(Id(test.window), rect));
  // After moving to 70,80 with size 300x200, the right edge is 370 and the bottom edge is 280.
  EXPECT_EQ(rect, (WindowRect{70, 80, 370, 280}));
  WindowRect client;
  ASSERT_TRUE(windows.ClientRect(Id(test.window), client));
  EXPECT_EQ(client.left, 0);
  // Borders and the menu bar make the client area narrower than the 300-pixel window.
  EXPECT_LT(client.Width(), 300);
  const ScreenPoint origin = windows.ClientToScreen(Id(test.window), {0, 0});
  // Converting the client origin to screen coordinates and back must give 0,0 again.
  EXPECT_EQ(windows.ScreenToClient(Id(test.window), origin), (ScreenPoint{0, 0}));

  ASSERT_TRUE(windows.SetTopmost(Id(test.window), true));
  EXPECT_TRUE(GetWindowLongA(test.window, GWL_EXSTYLE) & WS_EX_TOPMOST);
  ASSERT_TRUE(windows.SetTopmost(Id(test.window), false));
  EXPECT_FALSE(GetWindowLongA(test.window, GWL_EXSTYLE) & WS_EX_TOPMOST);
  ASSERT_TRUE(windows.Rect(Id(test.window), rect));
  // Switching topmost on and off must leave the window's position and size unchanged.
  EXPECT_EQ(rect, (WindowRect{70, 80, 370, 280}));

  windows.Show(Id(test.window), SW_MINIMIZE);
  EXPECT_TRUE(windows.IsMinimized(Id(test.window)));
  windows.Show(Id(test.window), SW_MAXIMIZE);
  EXPECT_TRUE(windows.IsMaximized(Id(test.window)));
  windows.Show(Id(test.window), SW_HIDE);
  EXPECT_FALSE(windows.IsVisible(Id(test.window)));
}

// Menu entries are read back with their texts, including ampersands, their command identifiers and
// their submenus.
TEST(WindowSystem, MenuEntriesKeepTheirTextsIdentifiersAndSubmenus) {
  TestWindow test;
  WindowSystem& windows = HostWindowSystem();
  const MenuId bar = windows.MenuBar(Id(test.window));
  ASSERT_NE(bar, 0u);
  const auto top = windows.MenuEntries(bar);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].text, "&File");
  // An entry that opens a submenu has command identifier 0.
  EXPECT_EQ(top[0].commandId, 0u);
  const auto file = windows.MenuEntries(top[0].submenu);
  ASSERT_EQ(file.size(), 3u);
  EXPECT_EQ(file[0].text, "&New");
  EXPECT_EQ(file[0].commandId, 301u);
  EXPECT_EQ(file[0].submenu, 0u);
  EXPECT_EQ(file[1].text, "E&xport");
  EXPECT_EQ(file[1].commandId, 0u);
  // The separator is listed as an entry with empty text.
  EXPECT_EQ(file[2].text, "");
  const auto exported = windows.MenuEntries(file[1].submenu);
  ASSERT_EQ(exported.size(), 1u);
  EXPECT_EQ(exported[0].commandId, 311u);
  // A child control has no menu bar, so 0 is returned.
  EXPECT_EQ(windows.MenuBar(Id(test.edit)), 0u);
}

}  // namespace
}  // namespace tavrix
