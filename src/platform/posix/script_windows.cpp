/*
 * Gives scripts their popup window service through one instance created on the first
 * HostScriptWindows call.
 */
#include "platform/script_windows.h"

namespace tavrix {
namespace {

// The native build has no display: no box can be shown and no window appears.
class NoScriptWindows final : public ScriptWindows {
 public:
  // Returns 0 without showing anything.
  int32_t ShowMessageBox(uint32_t, const std::string&, const std::string&, uint32_t) override {
    return 0;
  }
  void ShowTooltip(const std::string&, ScreenPoint) override {}
  // Balloons and splash images report false, so callers can tell they were not shown. Tooltips and
  // text splashes return nothing at all.
  bool ShowTrayBalloon(const std::string&, const std::string&, uint32_t, uint32_t) override {
    return false;
  }
  void ShowSplashText(const PopupWindowLayout&, const SplashText&) override {}
  bool ShowSplashImage(const PopupWindowLayout&, const std::string&) override { return false; }
  void CloseSplash() override {}
  void ShowProgress(const PopupWindowLayout&, const std::string&, const std::string&) override {}
  // ShowProgress keeps no state, so this stays false, and the progress setters and CloseProgress
  // have nothing to change.
  bool HasProgress() const override { return false; }
  void SetProgressPercent(int32_t) override {}
  void SetProgressMainText(const std::string&) override {}
  void SetProgressSubText(const std::string&) override {}
  void CloseProgress() override {}
};

}  // namespace

ScriptWindows& HostScriptWindows() {
  static NoScriptWindows windows;
  return windows;
}

}  // namespace tavrix
