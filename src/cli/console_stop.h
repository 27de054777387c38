#pragma once
// Ctrl+C and Ctrl+Break in tavrix-run's console stop the run as the robot's end key would: the
// current line finishes and no further repetition starts.

#include "app/robot_runner.h"

namespace tavrix {

class ConsoleStop {
 public:
  // Presses reach `runner` while this object lives; one such object at a time.
  explicit ConsoleStop(RobotRunner& runner);
  // Returns once no press can reach the runner any more.
  ~ConsoleStop();
  ConsoleStop(const ConsoleStop&) = delete;
  ConsoleStop& operator=(const ConsoleStop&) = delete;

  // True when a press came while this object lived.
  bool Pressed() const;
};

}  // namespace tavrix
