/*
 * Writes a robot as nine fixed header lines followed by its script, and reads it back by line
 * position alone, cutting each value after its key's length. Key text is not checked on reading,
 * so a line's meaning comes only from where it stands; the stored Name is never read, the file's
 * base name replaces it.
 */
#include "app/robot_file.h"

#include "app/text_file.h"
#include "base/text_lines.h"
#include "engine/number_text.h"
#include "platform/host_files.h"

namespace tavrix {
namespace {

constexpr char kLineEnd[] = "\r\n";

void AppendLine(std::string& out, std::string_view key, std::string_view value) {
  out.append(key);
  out.append(value);
  out.append(kLineEnd);
}

// The value of a positional line: the line without its key's length in bytes, whatever they are.
std::string WithoutPrefix(const std::vector<std::string>& lines, size_t index, size_t prefixLength) {
  // A missing line, or one shorter than its key, reads as empty, which ParseDecimal turns into 0.
  if (index >= lines.size() || lines[index].size() < prefixLength) return {};
  return lines[index].substr(prefixLength);
}

// The file name between the last separator and the last ".".
std::string BaseName(const std::string& path) {
  size_t start = path.size();
  while (start > 0 && !IsPathSeparator(path[start - 1])) --start;
  std::string name = path.substr(start);
  size_t dot = name.rfind('.');
  // Only the last dot counts: "a.b.txt" gives "a.b".
  if (dot != std::string::npos) name.resize(dot);
  return name;
}

}  // namespace

std::string FormatRobotFile(const Robot& robot) {
  std::string out;
  AppendLine(out, "[General]", "");
  AppendLine(out, "Name=", robot.Name);
  AppendLine(out, "StartKey=", robot.StartKey);
  AppendLine(out, "EndKey=", robot.EndKey);
  AppendLine(out, "Description=", robot.Description);
  AppendLine(out, "Enable=", robot.Enable != 0 ? "1" : "0");
  AppendLine(out, "RepeatOption=", std::to_string(robot.RepeatOption));
  AppendLine(out, "RepeatTimes=", std::to_string(robot.RepeatTimes));
  AppendLine(out, "[Script]", "");
  for (const std::string& line : robot.Script) AppendLine(out, "", line);
  return out;
}

bool SaveRobot(const Robot& robot, const std::string& folder, std::string* failure) {
  return WriteFileSafely(folder + kPathSeparator + robot.Name + ".txt", FormatRobotFile(robot),
                         failure);
}

bool LoadRobot(Robot& robot, const std::string& path) {
  robot = Robot();
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines)) return false;

  // Line 2 holds the stored name, but the file name always wins over it.
  robot.Name = BaseName(path);
  // Each length is its key's: "StartKey=" is 9 bytes, "EndKey=" 7, "Description=" 12,
  // "RepeatOption=" 13.
  robot.StartKey = WithoutPrefix(lines, 2, 9);
  robot.EndKey = WithoutPrefix(lines, 3, 7);
  robot.Description = WithoutPrefix(lines, 4, 12);
  robot.Enable = ParseDecimal(WithoutPrefix(lines, 5, 7));
  robot.RepeatOption = ParseDecimal(WithoutPrefix(lines, 6, 13));
  robot.RepeatTimes = ParseDecimal(WithoutPrefix(lines, 7, 12));
  // Indices 0 to 8 are the header from "[General]" to "[Script]", so the script starts at index 9.
  if (lines.size() > 9) robot.Script.assign(lines.begin() + 9, lines.end());
  return true;
}

int32_t ParseDecimal(std::string_view text) { return TextToInteger(text); }

}  // namespace tavrix
