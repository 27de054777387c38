/*
 * Converts between a robot's script and the editor's step-list text. DescribeRobot prints each
 * line through Action::FromLine and ListText, and ComposeScript prints the line of each
 * Action::FromListText that has one.
 */
#include "cli/action_commands.h"

#include <vector>

#include "app/robot_file.h"
#include "base/text_lines.h"
#include "cli/check_command.h"
#include "editor/action.h"

namespace tavrix {

int DescribeRobot(const std::string& path, std::ostream& out, std::ostream& errors) {
  Robot robot;
  if (!LoadRobot(robot, path)) {
    errors << "tavrix-run: cannot read the robot file " << path << "\n";
    return kCheckUnreadable;
  }
  for (const std::string& line : robot.Script) out << Action::FromLine(line).ListText() << "\n";
  return kCheckClean;
}

int ComposeScript(const std::string& path, std::ostream& out, std::ostream& errors) {
  std::vector<std::string> texts;
  if (!ReadTextLines(path, texts)) {
    errors << "tavrix-run: cannot read the descriptions file " << path << "\n";
    return kCheckUnreadable;
  }
  for (const std::string& text : texts) {
    const Action step = Action::FromListText(text);
    // Steps without a script line print nothing, so the output may have fewer lines than the
    // input.
    if (step.HasLine()) out << step.Line() << "\n";
  }
  return kCheckClean;
}

}  // namespace tavrix
