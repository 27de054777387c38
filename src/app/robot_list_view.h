#pragma once
// The list that shows the robot store: one row per robot, a check box for Enable and the
// columns Name, Start Key, End Key and Description. Each row carries its robot's id, never its
// position, so that no sort of the rows can make a command act on another robot.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/robot_file.h"

namespace tavrix {

// A robot's identity in the store for as long as the program runs; ids are never reused.
using RobotId = uint32_t;
inline constexpr RobotId kNoRobot = 0;

inline constexpr int kRobotListColumns = 5;

// The text of one column of a robot's row; column 0 only carries the check box.
inline std::string RobotColumnText(const Robot& robot, int column) {
  switch (column) {
    case 1: return robot.Name;
    case 2: return robot.StartKey;
    case 3: return robot.EndKey;
    case 4: return robot.Description;
    default: return {};
  }
}

// What a change of a list item's state words means for its check box: the state image of
// each (bits 12 to 15, less one, at least 0) is 1 when checked. Nothing when the change is
// not a check change (a selection or focus change); else whether the row is now checked.
inline std::optional<bool> CheckChangeFromItemState(uint32_t newState, uint32_t oldState) {
  auto checked = [](uint32_t state) { return ((state >> 12) & 0xF) > 1; };
  if ((newState == 0 && oldState == 0) || checked(newState) == checked(oldState)) return {};
  return checked(newState);
}

class RobotListView {
 public:
  virtual ~RobotListView() = default;

  // A new row at the end, unchecked.
  virtual void AddRow(RobotId id, const Robot& robot) = 0;
  virtual void SetRowTexts(RobotId id, const Robot& robot) = 0;
  // Shows the check; setting it this way is not reported back as a change by the user.
  virtual void SetRowChecked(RobotId id, bool checked) = 0;
  virtual void RemoveRow(RobotId id) = 0;
  // Puts the rows in `order` and marks the sort column and direction in the header.
  virtual void ShowOrder(const std::vector<RobotId>& order, int column, bool ascending) = 0;
};

}  // namespace tavrix
