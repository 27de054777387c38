#include "platform/path_names.h"

#include <windows.h>

#include <vector>

#include "platform/win32/file_version.h"

namespace tavrix {
namespace {

// Calls a conversion that reports the size it needs when the buffer is too small.
template <typename Conversion>
std::string Converted(const std::string& path, Conversion convert) {
  std::vector<char> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = convert(path.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(length);
  }
}

}  // namespace

std::string ShortPathName(const std::string& path) { return Converted(path, GetShortPathNameA); }

std::string LongPathName(const std::string& path) { return Converted(path, GetLongPathNameA); }

std::string FileVersion(const std::string& path) { return FileVersionText(path); }

}  // namespace tavrix
