#pragma once
// The windows that scripts show: message boxes, the tooltip, tray balloons, the splash window
// and the progress window. The tooltip, splash and progress windows belong to the thread that
// runs the engine, which keeps them alive by pumping its messages between script lines. Each
// build links one host implementation: win32/script_windows.cpp or posix/script_windows.cpp
// (the native build has no display: message boxes fail and nothing is shown).

#include <cstdint>
#include <string>

#include "platform/mouse_input.h"

namespace tavrix {

// How a splash or progress window looks and where it goes.
struct PopupWindowLayout {
  std::string title;
  int32_t clientWidth = 0;
  int32_t clientHeight = 0;
  int32_t x = -1;  // the window's top-left corner; -1 centres it on the desktop on that axis
  int32_t y = -1;
  bool titleBar = true;  // false: a thin border and no title bar
  bool topmost = true;
  bool disabled = true;  // a disabled window cannot be moved or activated by the user
};

enum class TextAlignment { Left, Centre, Right };

struct SplashText {
  std::string text;
  TextAlignment alignment = TextAlignment::Centre;
  std::string fontFace;  // empty: the face of the system's default GUI font
  int32_t points = 12;
  int32_t weight = 400;
};

// The fixed places of the progress window's controls in its client area.
struct ProgressWindowGeometry {
  static constexpr int32_t kClientWidth = 300;
  static constexpr int32_t kClientHeight = 80;
  static constexpr int32_t kBarWidth = 260;
  static constexpr int32_t kBarHeight = 20;
  static constexpr int32_t kBarLeft = (kClientWidth - kBarWidth) / 2;
  static constexpr int32_t kBarTop = 30;
  static constexpr int32_t kTextMargin = 5;
  static constexpr int32_t kMainTextTop = 5;
  static constexpr int32_t kMainTextHeight = 20;
  static constexpr int32_t kSubTextTop = kBarTop + kBarHeight + 5;
  static constexpr int32_t kSubTextHeight = 20;
};

class ScriptWindows {
 public:
  virtual ~ScriptWindows() = default;

  // A message box without owner of the system's type bits; the code of the button pressed,
  // -1 when `timeoutMilliseconds` (0: none) passed first, 0 when no box could be shown.
  virtual int32_t ShowMessageBox(uint32_t type, const std::string& title,
                                 const std::string& text, uint32_t timeoutMilliseconds) = 0;

  // Shows the tooltip with `text` at a screen point, making it on first use; an empty text
  // hides it.
  virtual void ShowTooltip(const std::string& text, ScreenPoint position) = 0;

  // A balloon from the program's tray icon; an empty text takes a shown balloon away. False
  // when the shell refused it.
  virtual bool ShowTrayBalloon(const std::string& title, const std::string& text,
                               uint32_t timeoutMilliseconds, uint32_t iconFlags) = 0;

  // Each replaces any splash window shown before. ShowSplashImage is false when the picture
  // cannot be loaded; no window is then left.
  virtual void ShowSplashText(const PopupWindowLayout& layout, const SplashText& text) = 0;
  virtual bool ShowSplashImage(const PopupWindowLayout& layout, const std::string& file) = 0;
  virtual void CloseSplash() = 0;

  // Replaces any progress window shown before; the bar starts at 0.
  virtual void ShowProgress(const PopupWindowLayout& layout, const std::string& mainText,
                            const std::string& subText) = 0;
  virtual bool HasProgress() const = 0;
  virtual void SetProgressPercent(int32_t percent) = 0;
  virtual void SetProgressMainText(const std::string& text) = 0;
  virtual void SetProgressSubText(const std::string& text) = 0;
  virtual void CloseProgress() = 0;
};

// The windows of the running system (one implementation per build).
ScriptWindows& HostScriptWindows();

}  // namespace tavrix
