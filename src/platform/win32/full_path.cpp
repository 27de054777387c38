/*
 * Makes a path absolute, growing the buffer until the answer fits; an unresolvable path comes back
 * unchanged.
 */
#include "platform/full_path.h"

#include <windows.h>

#include <vector>

namespace tavrix {

std::string FullPath(const std::string& path) {
  std::vector<char> buffer(MAX_PATH);
  for (;;) {
    const DWORD length =
        GetFullPathNameA(path.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    if (length == 0) return path;
    // Example: needing 300 bytes, the first call answers 300, the buffer grows to 300, and the
    // second call answers 299.
    if (length < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(length);  // the size needed, terminator included
  }
}

}  // namespace tavrix
