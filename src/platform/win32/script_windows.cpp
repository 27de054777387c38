#include "platform/script_windows.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <memory>

#include "platform/win32/message_box_timeout.h"
#include "platform/win32/picture_file.h"
#include "platform/win32/tray_balloon.h"

namespace tavrix {
namespace {

constexpr char kPopupWindowClass[] = "Tavrix v1";
constexpr UINT_PTR kTooltipId = 1;

struct WindowDestroyer {
  void operator()(HWND window) const { DestroyWindow(window); }
};
struct FontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};
using Window = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;
using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// Splash windows with a picture carry it in their user data and draw it over the client area.
LRESULT CALLBACK PopupWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    const auto* picture =
        reinterpret_cast<const PictureFile*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (picture != nullptr) {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      RECT client = {};
      GetClientRect(window, &client);
      picture->Draw(dc, client.right, client.bottom);
      EndPaint(window, &paint);
      return 0;
    }
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterPopupClass() {
  static const bool registered = [] {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = PopupWindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kPopupWindowClass;
    return RegisterClassA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  }();
  return registered;
}

void InitialiseCommonControls() {
  static const bool initialised = [] {
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
    return InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)initialised;
}

// A hidden popup window with the layout's frame, client size and place.
Window CreatePopupWindow(const PopupWindowLayout& layout) {
  if (!RegisterPopupClass()) return nullptr;
  DWORD style = WS_POPUP | (layout.titleBar ? WS_CAPTION : WS_BORDER);
  if (layout.disabled) style |= WS_DISABLED;
  const DWORD extendedStyle = layout.topmost ? WS_EX_TOPMOST : 0;
  RECT frame = {0, 0, layout.clientWidth, layout.clientHeight};
  AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  RECT desktop = {};
  GetWindowRect(GetDesktopWindow(), &desktop);
  const int x =
      layout.x != -1 ? layout.x : desktop.left + (desktop.right - desktop.left - width) / 2;
  const int y =
      layout.y != -1 ? layout.y : desktop.top + (desktop.bottom - desktop.top - height) / 2;
  return Window(CreateWindowExA(extendedStyle, kPopupWindowClass, layout.title.c_str(), style, x,
                                y, width, height, nullptr, nullptr, GetModuleHandleA(nullptr),
                                nullptr));
}

void ShowWithoutActivation(HWND window) {
  ShowWindow(window, SW_SHOWNOACTIVATE);
  UpdateWindow(window);
}

HWND CreateChild(HWND parent, const char* className, const std::string& text, DWORD style,
                 int x, int y, int width, int height) {
  return CreateWindowExA(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, x, y, width,
                         height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// The system's default GUI font as a description to build fonts from.
LOGFONTA DefaultGuiFont() {
  LOGFONTA font = {};
  GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
  return font;
}

Font CreateSplashFont(const SplashText& text) {
  LOGFONTA font = DefaultGuiFont();
  const HDC screen = GetDC(nullptr);
  const int dotsPerInch = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  font.lfHeight = -text.points * dotsPerInch / 72;
  font.lfWidth = 0;
  font.lfWeight = text.weight;
  if (!text.fontFace.empty()) {
    const size_t length = std::min(text.fontFace.size(), size_t{LF_FACESIZE - 1});
    text.fontFace.copy(font.lfFaceName, length);
    font.lfFaceName[length] = '\0';
  }
  return Font(CreateFontIndirectA(&font));
}

class Win32ScriptWindows final : public ScriptWindows {
 public:
  ~Win32ScriptWindows() override {
    CloseSplash();
    CloseProgress();
    if (tooltip_ != nullptr) DestroyWindow(tooltip_);
  }

  int32_t ShowMessageBox(uint32_t type, const std::string& title, const std::string& text,
                         uint32_t timeoutMilliseconds) override {
    return MessageBoxWithTimeout(type, title, text, timeoutMilliseconds);
  }

  void ShowTooltip(const std::string& text, ScreenPoint position) override {
    if (text.empty()) {
      if (tooltip_ != nullptr) SendTool(TTM_TRACKACTIVATE, FALSE, text);
      return;
    }
    if (tooltip_ == nullptr && !CreateTooltip(text)) return;
    SendTool(TTM_UPDATETIPTEXTA, 0, text);
    SendMessageA(tooltip_, TTM_TRACKPOSITION, 0,
                 MAKELPARAM(static_cast<WORD>(position.x), static_cast<WORD>(position.y)));
    SendTool(TTM_TRACKACTIVATE, TRUE, text);
  }

  bool ShowTrayBalloon(const std::string& title, const std::string& text,
                       uint32_t timeoutMilliseconds, uint32_t iconFlags) override {
    return tray_.Show(title, text, timeoutMilliseconds, iconFlags);
  }

  void ShowSplashText(const PopupWindowLayout& layout, const SplashText& text) override {
    CloseSplash();
    Window window = CreatePopupWindow(layout);
    if (!window) return;
    Font font = CreateSplashFont(text);
    DWORD alignment = SS_CENTER;
    if (text.alignment == TextAlignment::Left) alignment = SS_LEFT;
    if (text.alignment == TextAlignment::Right) alignment = SS_RIGHT;
    const HWND label = CreateChild(window.get(), "STATIC", text.text, alignment | SS_NOPREFIX, 0,
                                   0, layout.clientWidth, layout.clientHeight);
    if (label != nullptr && font) {
      SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    }
    ShowWithoutActivation(window.get());
    splashFont_ = std::move(font);
    splash_ = std::move(window);
  }

  bool ShowSplashImage(const PopupWindowLayout& layout, const std::string& file) override {
    CloseSplash();
    auto picture = std::make_unique<PictureFile>();
    if (!picture->Load(file)) return false;
    Window window = CreatePopupWindow(layout);
    if (!window) return false;
    SetWindowLongPtrA(window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(picture.get()));
    ShowWithoutActivation(window.get());
    splashPicture_ = std::move(picture);
    splash_ = std::move(window);
    return true;
  }

  void CloseSplash() override {
    splash_.reset();  // before what it shows
    splashFont_.reset();
    splashPicture_.reset();
  }

  void ShowProgress(const PopupWindowLayout& layout, const std::string& mainText,
                    const std::string& subText) override {
    CloseProgress();
    InitialiseCommonControls();
    Window window = CreatePopupWindow(layout);
    if (!window) return;
    using Geometry = ProgressWindowGeometry;
    constexpr int kTextWidth = Geometry::kClientWidth - 2 * Geometry::kTextMargin;
    LOGFONTA bold = DefaultGuiFont();
    bold.lfWeight = FW_BOLD;
    Font boldFont(CreateFontIndirectA(&bold));
    mainText_ = CreateChild(window.get(), "STATIC", mainText, SS_CENTER | SS_NOPREFIX,
                            Geometry::kTextMargin, Geometry::kMainTextTop, kTextWidth,
                            Geometry::kMainTextHeight);
    bar_ = CreateChild(window.get(), PROGRESS_CLASSA, "", 0, Geometry::kBarLeft, Geometry::kBarTop,
                       Geometry::kBarWidth, Geometry::kBarHeight);
    subText_ = CreateChild(window.get(), "STATIC", subText, SS_CENTER | SS_NOPREFIX,
                           Geometry::kTextMargin, Geometry::kSubTextTop, kTextWidth,
                           Geometry::kSubTextHeight);
    const auto normalFont = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    if (mainText_ != nullptr && boldFont) {
      SendMessageA(mainText_, WM_SETFONT, reinterpret_cast<WPARAM>(boldFont.get()), TRUE);
    }
    if (subText_ != nullptr) SendMessageA(subText_, WM_SETFONT, normalFont, TRUE);
    if (bar_ != nullptr) {
      SendMessageA(bar_, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
      SendMessageA(bar_, PBM_SETSTEP, 1, 0);
    }
    ShowWithoutActivation(window.get());
    progressFont_ = std::move(boldFont);
    progress_ = std::move(window);
  }

  bool HasProgress() const override { return progress_ != nullptr; }

  void SetProgressPercent(int32_t percent) override {
    if (bar_ != nullptr) SendMessageA(bar_, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
  }

  void SetProgressMainText(const std::string& text) override {
    if (mainText_ != nullptr) SetWindowTextA(mainText_, text.c_str());
  }

  void SetProgressSubText(const std::string& text) override {
    if (subText_ != nullptr) SetWindowTextA(subText_, text.c_str());
  }

  void CloseProgress() override {
    progress_.reset();  // destroys the controls with it
    mainText_ = bar_ = subText_ = nullptr;
    progressFont_.reset();
  }

 private:
  // Sends a message about the tooltip's one tool.
  void SendTool(UINT message, WPARAM wParam, const std::string& text) {
    TOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.uId = kTooltipId;
    tool.lpszText = const_cast<char*>(text.c_str());
    SendMessageA(tooltip_, message, wParam, reinterpret_cast<LPARAM>(&tool));
  }

  bool CreateTooltip(const std::string& text) {
    InitialiseCommonControls();
    tooltip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    if (tooltip_ == nullptr) return false;
    SendTool(TTM_ADDTOOLA, 0, text);
    // Long texts break into lines no wider than the desktop.
    RECT desktop = {};
    GetWindowRect(GetDesktopWindow(), &desktop);
    SendMessageA(tooltip_, TTM_SETMAXTIPWIDTH, 0, desktop.right - desktop.left);
    return true;
  }

  HWND tooltip_ = nullptr;
  TrayBalloon tray_;
  // Each window is declared after what it shows, so that it is destroyed first.
  Font splashFont_;
  std::unique_ptr<PictureFile> splashPicture_;
  Window splash_;
  Font progressFont_;
  Window progress_;
  HWND mainText_ = nullptr;
  HWND bar_ = nullptr;
  HWND subText_ = nullptr;
};

}  // namespace

ScriptWindows& HostScriptWindows() {
  static Win32ScriptWindows windows;
  return windows;
}

}  // namespace tavrix
