#pragma once
// Script hotkeys on Windows: a hidden window, on a thread of its own, owns the registrations
// and turns their WM_HOTKEY messages into pressed slots. The engine may run on any thread
// and registrations outlive a run, so they cannot belong to the script's thread.

#include <windows.h>

#include <mutex>
#include <thread>

#include "platform/script_hotkey_host.h"

namespace tavrix {

class Win32ScriptHotkeyHost final : public ScriptHotkeyHost {
 public:
  Win32ScriptHotkeyHost() = default;
  Win32ScriptHotkeyHost(const Win32ScriptHotkeyHost&) = delete;
  Win32ScriptHotkeyHost& operator=(const Win32ScriptHotkeyHost&) = delete;
  ~Win32ScriptHotkeyHost() override;

  bool Register(int32_t slot, uint32_t modifiers, int32_t virtualKey) override;
  void Unregister(int32_t slot) override;

  // The host window, made with its thread on first use; nullptr when it cannot be made.
  HWND Window();

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
  void RunWindowThread(HANDLE ready);

  std::once_flag started_;
  std::thread thread_;
  HWND window_ = nullptr;
};

}  // namespace tavrix
