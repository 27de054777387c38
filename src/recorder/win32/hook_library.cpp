/*
 * Loads the hook library and binds its four exported functions, any of which may be missing; each
 * call skips a missing one. The destructor uninstalls the hook only when Install ran, then frees
 * the library.
 */
#include "recorder/win32/hook_library.h"

namespace tavrix {
namespace {

template <typename Function>
Function Export(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

std::unique_ptr<HookLibrary> HookLibrary::Load() {
  const HMODULE module = LoadLibraryA(kHookLibraryName);
  // nullptr when the library cannot be loaded.
  if (!module) return nullptr;
  return std::unique_ptr<HookLibrary>(new HookLibrary(module));
}

HookLibrary::HookLibrary(HMODULE module)
    : module_(module),
      install_(Export<InstallHookFunction>(module, "InstallHook")),
      uninstall_(Export<UninstallHookFunction>(module, "UninstallHook")),
      setMouseOnly_(Export<SetMouseOnlyFunction>(module, "SetMouseOnly")),
      setBlankRegion_(Export<SetBlankRegionFunction>(module, "SetBlankRegion")) {}

HookLibrary::~HookLibrary() {
  if (installed_ && uninstall_) uninstall_();
  FreeLibrary(module_);
}

void HookLibrary::SetBlankRegion(HWND window) const {
  RECT rect;
  // The window's rectangle is passed in screen coordinates.
  if (setBlankRegion_ && GetWindowRect(window, &rect)) {
    setBlankRegion_(rect.left, rect.top, rect.right, rect.bottom);
  }
}

void HookLibrary::SetMouseOnly(bool mouseOnly) const {
  if (setMouseOnly_) setMouseOnly_(mouseOnly ? TRUE : FALSE);
}

void HookLibrary::Install(HWND target) {
  if (!install_) return;
  // installed_ is set only when InstallHook was there to call.
  install_(module_, target);
  installed_ = true;
}

}  // namespace tavrix
