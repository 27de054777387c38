#pragma once
// Shell links (".lnk" shortcut files). Each build links exactly one implementation:
// win32/shell_links.cpp (the shell link COM object saved and loaded through its file interface)
// or posix/shell_links.cpp (the native build has no shell links: every call fails).

#include <cstdint>
#include <string>

namespace tavrix {

// The shell's hotkey modifier bits, in the high byte of ShellLink::hotkey.
inline constexpr uint16_t kLinkHotkeyShift = 0x1;
inline constexpr uint16_t kLinkHotkeyControl = 0x2;
inline constexpr uint16_t kLinkHotkeyAlt = 0x4;

struct ShellLink {
  std::string target;
  std::string workingDirectory;
  std::string arguments;
  std::string description;
  std::string iconFile;
  int32_t iconIndex = 0;
  int32_t showCommand = 1;  // a window show command; 1 is a normal window
  uint16_t hotkey = 0;      // virtual key in the low byte, modifier bits in the high byte
};

bool SaveShellLink(const std::string& path, const ShellLink& link);

bool LoadShellLink(const std::string& path, ShellLink& link);

}  // namespace tavrix
