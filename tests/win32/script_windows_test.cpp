// The windows that scripts show, against the real API: message boxes that time out or are
// answered, splash windows with text and pictures, the progress window and the tooltip, read
// back from the system (texts, classes, rectangles, styles and the pixels on the screen).

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/script_windows.h"
#include "red_pictures.h"

namespace tavrix {
namespace {

std::string WindowText(HWND window) {
  char text[512] = {};
  // Fixed buffers: longer texts are cut and still null-terminated, which is enough for the short
  // texts these tests set.
  GetWindowTextA(window, text, sizeof(text));
  return text;
}

std::string ClassName(HWND window) {
  char name[128] = {};
  GetClassNameA(window, name, sizeof(name));
  return name;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  // list carries the vector's address through the enumeration. Returning TRUE keeps the
  // enumeration going.
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  // EnumChildWindows lists all descendants, not only direct children. The counts checked below
  // would include any grandchild.
  EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&children));
  return children;
}

// A child's rectangle in its parent's client coordinates.
RECT ChildRectangle(HWND child) {
  RECT rectangle = {};
  GetWindowRect(child, &rectangle);
  // A null source means screen coordinates. The RECT is passed as its two corner POINTs, top-left
  // and bottom-right.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rectangle), 2);
  return rectangle;
}

RECT DesktopRectangle() {
  RECT desktop = {};
  GetWindowRect(GetDesktopWindow(), &desktop);
  return desktop;
}

TEST(Win32MessageBox, TimeOutEndsTheBoxAndGivesMinusOne) {
  const DWORD start = GetTickCount();
  const int32_t answer = HostScriptWindows().ShowMessageBox(MB_OK | MB_SETFOREGROUND,
                                                            "Tavrix time-out", "Nobody answers",
                                                            1000);
  const DWORD elapsed = GetTickCount() - start;
  // With nobody answering, a 1000 ms time-out gives -1. The lower bound of 990 ms leaves room for
  // the coarse steps of GetTickCount.
  EXPECT_EQ(answer, -1);
  EXPECT_GE(elapsed, 990u);
  EXPECT_LT(elapsed, 2500u);
}

// Presses a button of the box titled `title`, once it appears, from another thread.
void PressButtonWhenShown(const char* title, int button) {
  // Polls up to 500 times, 10 ms apart, about five seconds, for a dialog of class "#32770" with
  // the given title. If none appears, it returns without pressing. The click is posted as
  // WM_COMMAND with the control's handle, so the box's own thread handles it.
  for (int attempt = 0; attempt < 500; ++attempt) {
    if (const HWND box = FindWindowA("#32770", title)) {
      const HWND control = GetDlgItem(box, button);
      PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                   reinterpret_cast<LPARAM>(control));
      return;
    }
    Sleep(10);
  }
}

TEST(Win32MessageBox, AnsweredBoxGivesThePressedButton) {
  const struct {
    UINT type;
    int button;
    uint32_t timeout;
  } cases[] = {
      {MB_YESNO, IDNO, 0},
      {MB_YESNOCANCEL, IDYES, 0},
      {MB_OKCANCEL, IDCANCEL, 10000},  // answered long before its time-out
      {MB_RETRYCANCEL, IDRETRY, 10000},
  };
  // The presser is joined before the checks, so every case starts with no leftover thread. The
  // 10000 ms cases show that a pressed button wins over a pending time-out.
  for (const auto& c : cases) {
    std::thread presser(PressButtonWhenShown, "Tavrix answer", c.button);
    const DWORD start = GetTickCount();
    const int32_t answer = HostScriptWindows().ShowMessageBox(c.type | MB_SETFOREGROUND,
                                                              "Tavrix answer", "Press", c.timeout);
    presser.join();
    EXPECT_EQ(answer, c.button) << c.type;
    EXPECT_LT(GetTickCount() - start, 5000u) << c.type;
  }
}

// Sets only title, client size and place; the other PopupWindowLayout fields keep their defaults.
PopupWindowLayout Layout(const char* title, int32_t width, int32_t height, int32_t x, int32_t y) {
  PopupWindowLayout layout;
  layout.title = title;
  layout.clientWidth = width;
  layout.clientHeight = height;
  layout.x = x;
  layout.y = y;
  return layout;
}

TEST(Win32SplashWindow, TextWindowHasTheRequestedSizePlaceAndText) {
  ScriptWindows& windows = HostScriptWindows();
  SplashText text;
  text.text = "Hello & welcome";
  text.alignment = TextAlignment::Left;
  // The default layout gives a caption, a disabled window and topmost. The client is exactly 320
  // by 120, the frame's top-left is 40,50, and the one Static child carries the text unchanged,
  // ampersand included.
  windows.ShowSplashText(Layout("Tavrix splash", 320, 120, 40, 50), text);
  const HWND splash = FindWindowA("Tavrix v1", "Tavrix splash");
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(IsWindowVisible(splash));
  RECT client = {};
  GetClientRect(splash, &client);
  EXPECT_EQ(client.right, 320);
  EXPECT_EQ(client.bottom, 120);
  RECT frame = {};
  GetWindowRect(splash, &frame);
  EXPECT_EQ(frame.left, 40);
  EXPECT_EQ(frame.top, 50);
  const LONG style = GetWindowLongA(splash, GWL_STYLE);
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  EXPECT_TRUE(style & WS_DISABLED);
  EXPECT_TRUE(GetWindowLongA(splash, GWL_EXSTYLE) & WS_EX_TOPMOST);
  const std::vector<HWND> children = Children(splash);
  ASSERT_EQ(children.size(), 1u);
  EXPECT_EQ(ClassName(children[0]), "Static");
  EXPECT_EQ(WindowText(children[0]), "Hello & welcome");
  EXPECT_EQ(GetWindowLongA(children[0], GWL_STYLE) & SS_TYPEMASK, SS_LEFT);

  // A second splash replaces the first: centred, without title bar, movable, not topmost.
  PopupWindowLayout second = Layout("Tavrix second", 200, 100, -1, -1);
  // x and y of -1 centre the window within a pixel of the desktop's centre. With the three flags
  // cleared, it has no caption, stays enabled and is not topmost.
  second.titleBar = false;
  second.topmost = false;
  second.disabled = false;
  windows.ShowSplashText(second, text);
  // The first splash must be gone as soon as the second is shown.
  EXPECT_EQ(FindWindowA("Tavrix v1", "Tavrix splash"), nullptr);
  const HWND replacement = FindWindowA("Tavrix v1", "Tavrix second");
  ASSERT_NE(replacement, nullptr);
  const LONG secondStyle = GetWindowLongA(replacement, GWL_STYLE);
  EXPECT_NE(secondStyle & WS_CAPTION, WS_CAPTION);
  EXPECT_FALSE(secondStyle & WS_DISABLED);
  EXPECT_FALSE(GetWindowLongA(replacement, GWL_EXSTYLE) & WS_EX_TOPMOST);
  RECT placed = {};
  GetWindowRect(replacement, &placed);
  const RECT desktop = DesktopRectangle();
  EXPECT_NEAR((placed.left + placed.right) / 2, (desktop.left + desktop.right) / 2, 1);
  EXPECT_NEAR((placed.top + placed.bottom) / 2, (desktop.top + desktop.bottom) / 2, 1);

  windows.CloseSplash();
  EXPECT_EQ(FindWindowA("Tavrix v1", "Tavrix second"), nullptr);
}

std::string WritePicture(const char* name, const std::string& bytes) {
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  const std::string path = std::string(folder) + name;
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(Win32SplashWindow, PicturesOfEachFormatFillTheClientArea) {
  const struct {
    const char* name;
    std::string bytes;
  } pictures[] = {
      {"tavrix-red.bmp", RedBitmapFile(4, 3)},
      {"tavrix-red.gif", std::string(reinterpret_cast<const char*>(kRedGif), sizeof(kRedGif))},
      {"tavrix-red.jpg", std::string(reinterpret_cast<const char*>(kRedJpeg), sizeof(kRedJpeg))},
  };
  ScriptWindows& windows = HostScriptWindows();
  // Far from where the other tests show windows: its pixels are read back from the screen.
  for (const auto& picture : pictures) {
    const std::string path = WritePicture(picture.name, picture.bytes);
    // Each format is a plain red picture shown in a 120 by 90 client.
    ASSERT_TRUE(windows.ShowSplashImage(Layout("Tavrix picture", 120, 90, 1000, 700), path))
        << picture.name;
    const HWND splash = FindWindowA("Tavrix v1", "Tavrix picture");
    ASSERT_NE(splash, nullptr) << picture.name;
    // The picture is stretched over the whole client area: its corners and middle are red.
    const HDC screen = GetDC(nullptr);
    // Points near two opposite corners and the middle of the 120 by 90 client. The limits, red at
    // least 0xF0 and green and blue at most 0x10, allow for small colour errors after decoding.
    for (const POINT inside : {POINT{2, 2}, POINT{60, 45}, POINT{117, 87}}) {
      POINT point = inside;
      ClientToScreen(splash, &point);
      const COLORREF colour = GetPixel(screen, point.x, point.y);
      EXPECT_GE(GetRValue(colour), 0xF0) << picture.name << " at " << inside.x << "," << inside.y;
      EXPECT_LE(GetGValue(colour), 0x10) << picture.name;
      EXPECT_LE(GetBValue(colour), 0x10) << picture.name;
    }
    ReleaseDC(nullptr, screen);
    DeleteFileA(path.c_str());
  }
  // A file that is no picture loads nothing and leaves no window.
  const std::string notPicture = WritePicture("tavrix-not-a-picture.bmp", "just some text");
  // The loop left a picture splash shown, yet no "Tavrix picture" window may remain. A failed load
  // therefore also takes away the splash shown before.
  EXPECT_FALSE(windows.ShowSplashImage(Layout("Tavrix picture", 120, 90, 1000, 700), notPicture));
  EXPECT_EQ(FindWindowA("Tavrix v1", "Tavrix picture"), nullptr);
  EXPECT_FALSE(windows.ShowSplashImage(Layout("Tavrix picture", 120, 90, 1000, 700),
                                       notPicture + ".missing"));
  DeleteFileA(notPicture.c_str());
}

TEST(Win32ProgressWindow, BarAndTextsInTheirPlaces) {
  ScriptWindows& windows = HostScriptWindows();
  // The main and sub texts are given at once with the window.
  windows.ShowProgress(Layout("Tavrix progress", ProgressWindowGeometry::kClientWidth,
                              ProgressWindowGeometry::kClientHeight, 100, 120),
                       "Copying", "first file");
  ASSERT_TRUE(windows.HasProgress());
  const HWND progress = FindWindowA("Tavrix v1", "Tavrix progress");
  ASSERT_NE(progress, nullptr);
  RECT client = {};
  GetClientRect(progress, &client);
  HWND bar = nullptr;
  std::vector<HWND> texts;
  // The bar is told apart by class. The two texts are told apart by position, since the order of
  // enumeration is not relied on.
  for (HWND child : Children(progress)) {
    if (ClassName(child) == PROGRESS_CLASSA) {
      bar = child;
    } else {
      texts.push_back(child);
    }
  }
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(texts.size(), 2u);
  const RECT barPlace = ChildRectangle(bar);
  EXPECT_EQ(barPlace.right - barPlace.left, 260);
  EXPECT_EQ(barPlace.bottom - barPlace.top, 20);
  EXPECT_EQ(barPlace.top, 30);
  // Equal margins make left plus right equal to the client width: a client 300 wide would need 20
  // and 280.
  EXPECT_EQ(barPlace.left + barPlace.right, client.right);  // centred
  // The main text above the bar in bold, the sub text below it.
  HWND mainText = ChildRectangle(texts[0]).top < barPlace.top ? texts[0] : texts[1];
  HWND subText = mainText == texts[0] ? texts[1] : texts[0];
  EXPECT_EQ(WindowText(mainText), "Copying");
  EXPECT_EQ(WindowText(subText), "first file");
  EXPECT_GE(ChildRectangle(subText).top, barPlace.bottom);
  LOGFONTA font = {};
  // The control's font is fetched with WM_GETFONT, and GetObjectA reads its LOGFONT to check the
  // weight.
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(mainText, WM_GETFONT, 0, 0)), sizeof(font),
             &font);
  EXPECT_EQ(font.lfWeight, FW_BOLD);

  windows.SetProgressPercent(40);
  windows.SetProgressSubText("second file");
  windows.SetProgressMainText("Still copying");
  EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 40);
  // With FALSE, PBM_GETRANGE returns the upper limit, so 40 is 40 percent of a 0 to 100 range.
  EXPECT_EQ(SendMessageA(bar, PBM_GETRANGE, FALSE, 0), 100);
  EXPECT_EQ(WindowText(subText), "second file");
  EXPECT_EQ(WindowText(mainText), "Still copying");

  windows.CloseProgress();
  // After CloseProgress, HasProgress is false and the window is gone.
  EXPECT_FALSE(windows.HasProgress());
  EXPECT_EQ(FindWindowA("Tavrix v1", "Tavrix progress"), nullptr);
}

HWND OwnTooltip() {
  std::vector<HWND> windows;
  // The tooltip is a top-level window of the calling thread, so listing this thread's windows and
  // matching the class finds it.
  EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
  for (HWND window : windows) {
    if (ClassName(window) == TOOLTIPS_CLASSA) return window;
  }
  return nullptr;
}

TEST(Win32Tooltip, TracksItsPointChangesTextAndHides) {
  ScriptWindows& windows = HostScriptWindows();
  windows.ShowTooltip("First tip", {200, 150});
  const HWND tooltip = OwnTooltip();
  ASSERT_NE(tooltip, nullptr);
  EXPECT_TRUE(IsWindowVisible(tooltip));
  EXPECT_TRUE(GetWindowLongA(tooltip, GWL_EXSTYLE) & WS_EX_TOPMOST);
  // The tip's frame lies about its point: the system puts it a pixel up and left of it.
  RECT place = {};
  GetWindowRect(tooltip, &place);
  // Within 2 pixels, since the system places the frame a pixel up and left of the point.
  EXPECT_NEAR(place.left, 200, 2);
  EXPECT_NEAR(place.top, 150, 2);

  windows.ShowTooltip("A second, longer tip", {300, 250});
  // A second call reuses the same window, changing its text and place.
  EXPECT_EQ(OwnTooltip(), tooltip) << "one tooltip window, its text changed";
  TOOLINFOA tool = {};
  char text[128] = {};
  // TTTOOLINFOA_V1_SIZE and uId 1 name the tool whose text is read. The reply is copied into the
  // 128-byte buffer.
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.uId = 1;
  tool.lpszText = text;
  SendMessageA(tooltip, TTM_GETTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
  EXPECT_STREQ(text, "A second, longer tip");
  GetWindowRect(tooltip, &place);
  EXPECT_NEAR(place.left, 300, 2);
  EXPECT_NEAR(place.top, 250, 2);

  // Empty text hides the tooltip but keeps the same window, whose visibility is checked on the
  // same handle.
  windows.ShowTooltip("", {0, 0});
  EXPECT_FALSE(IsWindowVisible(tooltip));
}

}  // namespace
}  // namespace tavrix

namespace tavrix {
namespace {

// Whether the shell holds the program's balloon icon: only an existing icon can be modified.
bool TrayIconExists(HWND window) {
  // NIM_MODIFY with no flags changes nothing, and it succeeds only if an icon with this window and
  // uID 1 exists.
  NOTIFYICONDATAA data = {};
  data.cbSize = NOTIFYICONDATAA_V2_SIZE;
  data.hWnd = window;
  data.uID = 1;
  return Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
}

TEST(Win32TrayBalloon, IconOnlyWhileABalloonIsShown) {
  ScriptWindows& windows = HostScriptWindows();
  // The balloon's hidden host window is then found by its class, "Tavrix tray".
  ASSERT_TRUE(windows.ShowTrayBalloon("Tavrix", "A balloon", 5000, NIIF_INFO));
  const HWND host = FindWindowA("Tavrix tray", nullptr);
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(TrayIconExists(host));
  EXPECT_TRUE(windows.ShowTrayBalloon("Tavrix", "Another balloon", 5000, NIIF_WARNING));
  EXPECT_TRUE(TrayIconExists(host));
  // An empty text takes the balloon and its icon away.
  EXPECT_TRUE(windows.ShowTrayBalloon("", "", 0, 0));
  EXPECT_FALSE(TrayIconExists(host));
}

}  // namespace
}  // namespace tavrix
