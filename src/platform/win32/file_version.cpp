/*
 * Reads a file's version resource and formats its fixed file version as dotted text, empty on any
 * failure.
 */
#include "platform/win32/file_version.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace tavrix {

std::string FileVersionText(const std::string& path) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  if (size == 0) return {};
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(path.c_str(), 0, size, block.data())) return {};
  void* fixedInfo = nullptr;
  UINT length = 0;
  // The root path "\\" selects the VS_FIXEDFILEINFO block; the length check keeps the cast below
  // in bounds.
  if (!VerQueryValueA(block.data(), "\\", &fixedInfo, &length) || fixedInfo == nullptr ||
      length < sizeof(VS_FIXEDFILEINFO)) {
    return {};
  }
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(fixedInfo);
  char text[32];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", unsigned{HIWORD(fixed->dwFileVersionMS)},
                unsigned{LOWORD(fixed->dwFileVersionMS)}, unsigned{HIWORD(fixed->dwFileVersionLS)},
                unsigned{LOWORD(fixed->dwFileVersionLS)});
  return text;
}

}  // namespace tavrix
