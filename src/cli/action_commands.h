#pragma once
// tavrix-run --describe and --compose: a robot's script seen as the editor's steps, and steps
// turned into the script lines that saving them writes.

#include <ostream>
#include <string>

namespace tavrix {

// Prints the description of each line of the robot's script, one per line and in order; an
// empty line where a script line is no action. Returns kCheckClean, or kCheckUnreadable after a
// one-line message on `errors` when the file cannot be read.
int DescribeRobot(const std::string& path, std::ostream& out, std::ostream& errors);

// Reads descriptions, one per line, and prints the script line of each, leaving out those that
// give no line. Returns as DescribeRobot does.
int ComposeScript(const std::string& path, std::ostream& out, std::ostream& errors);

}  // namespace tavrix
