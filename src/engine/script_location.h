#pragma once
// Where the running robot's file is: its full path and that path's two parts, read by the
// script directory and file name macros.

#include <string>

namespace tavrix {

struct ScriptLocation {
  // The location of `robotPath`, made absolute where the system can.
  static ScriptLocation Of(const std::string& robotPath);

  std::string path;
  std::string directory;  // without the last separator
  std::string fileName;
};

}  // namespace tavrix
