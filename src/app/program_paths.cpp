/*
 * Derives paths from the executable's location and creates folders parents first, by recursing on
 * the part before the last separator.
 */
#include "app/program_paths.h"

#include "platform/host_files.h"

namespace tavrix {

std::string ProgramFolder() {
  std::string path = ExecutablePath();
  size_t separator = path.size();
  while (separator > 0 && !IsPathSeparator(path[separator - 1])) --separator;
  // The separator goes too: "C:\app\t.exe" gives "C:\app"; a path without a separator gives an
  // empty string.
  path.resize(separator > 0 ? separator - 1 : 0);
  return path;
}

std::string RobotPath(const std::string& name) {
  return ProgramFolder() + kPathSeparator + "script" + kPathSeparator + name + ".txt";
}

void EnsureFolder(const std::string& path) {
  std::string folder = path;
  if (!folder.empty() && IsPathSeparator(folder.back())) folder.pop_back();
  if (folder.empty() || PathExists(folder)) return;
  size_t separator = folder.size();
  while (separator > 0 && !IsPathSeparator(folder[separator - 1])) --separator;
  if (separator > 1) EnsureFolder(folder.substr(0, separator - 1));
  CreateOneFolder(folder);
}

}  // namespace tavrix
