#pragma once
// A robot and its file: the fixed, positional layout that SaveRobot writes and LoadRobot reads.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

struct Robot {
  std::string Name;
  std::string StartKey;     // hotkey text, "None" for no hotkey
  std::string EndKey;
  std::string Description;
  int32_t Enable = 0;        // 1: hotkeys active
  int32_t RepeatOption = 0;  // 1: repeat until stopped; 0: run RepeatTimes times
  int32_t RepeatTimes = 0;
  std::vector<std::string> Script;

  virtual ~Robot() = default;
  Robot() = default;
  Robot(const Robot&) = default;
  Robot& operator=(const Robot&) = default;
  Robot(Robot&&) = default;
  Robot& operator=(Robot&&) = default;
};

// The exact bytes of a robot file: nine header lines and the script, each ended by CR LF.
std::string FormatRobotFile(const Robot& robot);

// Writes folder + separator + Name + ".txt". The old file is replaced only once the new content
// is completely written; false (old file intact) when that failed, with the system's reason in
// `failure` when it is given.
bool SaveRobot(const Robot& robot, const std::string& folder, std::string* failure = nullptr);

// Fills `robot` from the file at `path`; the file's base name wins over the stored name. False
// when the file cannot be read, with `robot` left as a fresh record.
bool LoadRobot(Robot& robot, const std::string& path);

// Leading white space, an optional sign, then decimal digits up to the first other character;
// 0 without digits.
int32_t ParseDecimal(std::string_view text);

}  // namespace tavrix
