#pragma once
// tavrix.dll, loaded for the length of one recording. Each export is looked up by name and
// skipped when the library lacks it. However the recording ends, unloading removes the hooks
// first, so no process keeps reporting to a window that is gone.

#include <windows.h>

#include <memory>

#include "hook/hook_exports.h"

namespace tavrix {

class HookLibrary {
 public:
  // Null when the library cannot be loaded (the system's search order for "tavrix.dll").
  static std::unique_ptr<HookLibrary> Load();
  ~HookLibrary();
  HookLibrary(const HookLibrary&) = delete;
  HookLibrary& operator=(const HookLibrary&) = delete;

  // Events strictly inside the window's screen rectangle are not reported.
  void SetBlankRegion(HWND window) const;
  void SetMouseOnly(bool mouseOnly) const;
  // Starts reporting to `target`.
  void Install(HWND target);

 private:
  explicit HookLibrary(HMODULE module);

  HMODULE module_;
  InstallHookFunction install_;
  UninstallHookFunction uninstall_;
  SetMouseOnlyFunction setMouseOnly_;
  SetBlankRegionFunction setBlankRegion_;
  bool installed_ = false;
};

}  // namespace tavrix
