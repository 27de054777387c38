#pragma once
// tavrix-run --describe and --compose: a robot's script seen as the editor's step list, and
// steps turned into the script lines that saving them writes.

#include <ostream>
#include <string>

namespace tavrix {

// Prints each step of the robot's script as the step list shows it, one per line and in
// order: an action's description, or a line that is no action marked "Script line: ". Returns
// kCheckClean, or kCheckUnreadable after a one-line message on `errors` when the file cannot be
// read.
int DescribeRobot(const std::string& path, std::ostream& out, std::ostream& errors);

// Reads steps, one per line, as DescribeRobot prints them, and prints the script line of each,
// leaving out descriptions of no action. Returns as DescribeRobot does.
int ComposeScript(const std::string& path, std::ostream& out, std::ostream& errors);

}  // namespace tavrix
