/*
 * Turns a relative path into an absolute one by putting the current directory before it. An
 * absolute path, or a current directory that cannot be read, comes back unchanged.
 */
#include "platform/full_path.h"

#include <unistd.h>

#include <vector>

namespace tavrix {

std::string FullPath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  std::vector<char> buffer(256);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (buffer.size() > 65536) return path;
    buffer.resize(buffer.size() * 2);
  }
  return std::string(buffer.data()) + "/" + path;
}

}  // namespace tavrix
