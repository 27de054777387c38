/*
 * Stands in for the windows a script shows. Message boxes are appended to a log and each is
 * answered with messageBoxAnswer. The tooltip and the tray balloon keep only the most recent call.
 * Splash and progress are optionals that hold the window currently shown. The splash holds either
 * text or a picture; a new show replaces the previous one, and closing empties it.
 */
#pragma once
// The windows scripts show, for tests: each request is recorded, the message box answers with
// a preset button, and the splash and progress windows are kept as plain records.

#include <optional>
#include <string>
#include <vector>

#include "platform/script_windows.h"

namespace tavrix {

struct SimMessageBox {
  uint32_t type = 0;
  std::string title;
  std::string text;
  uint32_t timeoutMilliseconds = 0;
};

struct SimSplash {
  PopupWindowLayout layout;
  std::optional<SplashText> text;  // none for a picture
  std::string pictureFile;
};

struct SimProgress {
  PopupWindowLayout layout;
  std::string mainText;
  std::string subText;
  int32_t percent = 0;
};

class SimScriptWindows final : public ScriptWindows {
 public:
  int32_t ShowMessageBox(uint32_t type, const std::string& title, const std::string& text,
                         uint32_t timeoutMilliseconds) override {
    messageBoxes.push_back({type, title, text, timeoutMilliseconds});
    // Every box gets the same preset answer, whatever its type or timeout.
    return messageBoxAnswer;
  }
  void ShowTooltip(const std::string& text, ScreenPoint position) override {
    tooltipText = text;
    tooltipPosition = position;
  }
  bool ShowTrayBalloon(const std::string& title, const std::string& text, uint32_t timeout,
                       uint32_t iconFlags) override {
    balloonTitle = title;
    balloonText = text;
    balloonTimeout = timeout;
    balloonIcon = iconFlags;
    // The balloon always reports success; only its last title, text, timeout and icon are kept.
    return true;
  }
  void ShowSplashText(const PopupWindowLayout& layout, const SplashText& text) override {
    splash = SimSplash{layout, text, ""};
  }
  bool ShowSplashImage(const PopupWindowLayout& layout, const std::string& file) override {
    // The splash is cleared before the check, so a picture that fails to load also takes down any
    // splash already shown.
    splash.reset();
    // The file name must match loadablePicture exactly, including case.
    if (file != loadablePicture) return false;
    splash = SimSplash{layout, std::nullopt, file};
    return true;
  }
  void CloseSplash() override { splash.reset(); }
  void ShowProgress(const PopupWindowLayout& layout, const std::string& mainText,
                    const std::string& subText) override {
    // Each ShowProgress call starts again at 0 percent and replaces any progress window already
    // shown.
    progress = SimProgress{layout, mainText, subText, 0};
  }
  bool HasProgress() const override { return progress.has_value(); }
  // These three setters dereference progress, so call them only while HasProgress is true.
  void SetProgressPercent(int32_t percent) override { progress->percent = percent; }
  void SetProgressMainText(const std::string& text) override { progress->mainText = text; }
  void SetProgressSubText(const std::string& text) override { progress->subText = text; }
  void CloseProgress() override { progress.reset(); }

  int32_t messageBoxAnswer = 1;
  std::vector<SimMessageBox> messageBoxes;
  std::string tooltipText;
  ScreenPoint tooltipPosition;
  std::string balloonTitle;
  std::string balloonText;
  uint32_t balloonTimeout = 0;
  uint32_t balloonIcon = 0;
  std::string loadablePicture = "picture.bmp";  // the one picture file that loads
  std::optional<SimSplash> splash;
  std::optional<SimProgress> progress;
};

}  // namespace tavrix
