/*
 * Makes the robot path absolute where std::filesystem can, falling back to the path as given, and
 * splits it at its last separator as IsPathSeparator judges it.
 */
#include "engine/script_location.h"

#include <filesystem>
#include <system_error>

#include "platform/host_files.h"

namespace tavrix {

ScriptLocation ScriptLocation::Of(const std::string& robotPath) {
  ScriptLocation location;
  std::error_code ignored;
  location.path = std::filesystem::absolute(robotPath, ignored).string();
  if (location.path.empty()) location.path = robotPath;
  size_t separator = location.path.size();
  while (separator > 0 && !IsPathSeparator(location.path[separator - 1])) --separator;
  location.fileName = location.path.substr(separator);
  // "/a/b.txt" gives "/a" and "b.txt".
  location.directory = location.path.substr(0, separator > 0 ? separator - 1 : 0);
  return location;
}

}  // namespace tavrix
