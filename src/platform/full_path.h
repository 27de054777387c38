#pragma once
// A path made absolute against the process's current directory, as the host resolves it.
// Each build links exactly one implementation in win32/ or posix/.

#include <string>

namespace tavrix {

// The absolute form of `path`; the path unchanged when the host cannot resolve it.
std::string FullPath(const std::string& path);

}  // namespace tavrix
