#pragma once
// The program's record of one scheduled task, and the rules that tie a task to a robot: its
// name, its command line and how a robot's task is recognised among all tasks.

#include <cstdint>
#include <string>
#include <vector>

#include "scheduler/task_trigger.h"

namespace tavrix {

// Task flags.
inline constexpr uint32_t kTaskInteractive = 0x0001;
inline constexpr uint32_t kTaskDeleteWhenDone = 0x0002;
inline constexpr uint32_t kTaskDontStartOnBatteries = 0x0040;
inline constexpr uint32_t kTaskKillOnBatteries = 0x0080;
inline constexpr uint32_t kTaskRunIfConnectedToInternet = 0x0400;
inline constexpr uint32_t kTaskRunOnlyIfLoggedOn = 0x2000;
inline constexpr uint32_t kNormalPriorityClass = 0x0020;

struct ScheduledTask {
  std::string taskName;
  std::string application;
  std::string parameters;
  std::string workingDirectory;
  std::string accountName;
  std::string password;
  std::string comment;
  uint32_t flags = kTaskDontStartOnBatteries | kTaskKillOnBatteries;
  uint32_t priority = kNormalPriorityClass;
  uint32_t maxRunTimeMilliseconds = 0;  // 0: not set
  uint16_t idleMinutes = 0;             // 0: no idle wait
  uint16_t idleDeadlineMinutes = 0;
  std::vector<TaskTrigger> triggers;
  // Windows NT and its successors keep an account per task; Windows 9x has none.
  bool ntFamily = true;
};

// "Velmo_NAME.job": the name under which a robot's task is stored.
std::string RobotTaskName(const std::string& robotName);
// "-a NAME", unquoted: the command line that runs the robot.
std::string RobotTaskParameters(const std::string& robotName);

// The name the task scheduler's interfaces take for a stored task: without the ".job" that the
// scheduler adds to the file itself (they refuse a name with a dot in it).
std::string SchedulerTaskName(const std::string& taskName);
// Whether two task names, each with or without ".job", name the same task.
bool SameTaskName(const std::string& a, const std::string& b);

// A task's parameters belong to the robot when, with their first three characters (the "-a ")
// removed, they equal its name, ignoring case.
bool IsRobotTaskParameters(const std::string& parameters, const std::string& robotName);

// The robot's task among `tasks`: the first that starts `application` (ignoring case) with the
// robot's parameters; null when there is none.
const ScheduledTask* SelectRobotTask(const std::vector<ScheduledTask>& tasks,
                                     const std::string& application,
                                     const std::string& robotName);

}  // namespace tavrix
