#pragma once
// Where the program keeps its data: folders beside the executable.

#include <string>

namespace tavrix {

// The folder of the running executable, without a trailing separator.
std::string ProgramFolder();

// ProgramFolder + "\script\" + name + ".txt" (with the host's separator).
std::string RobotPath(const std::string& name);

// Creates `path` and any missing parents; one trailing separator is ignored. Errors are ignored:
// callers find out when they use the folder.
void EnsureFolder(const std::string& path);

}  // namespace tavrix
