/*
 * Decides what the Schedule command opens: the task dialog when FindRobotTask finds the robot's
 * task among the scheduler's tasks, otherwise the wizard that creates one.
 */
#include "scheduler/win32/robot_schedule.h"

#include <optional>

#include "scheduler/win32/schedule_wizard_dialog.h"
#include "scheduler/win32/task_dialog.h"
#include "scheduler/win32/task_scheduler.h"

namespace tavrix {

void OpenRobotSchedule(HWND owner, const std::string& robotName) {
  const std::optional<ScheduledTask> task = FindRobotTask(robotName);
  if (task) {
    RunTaskDialog(owner, robotName, task->taskName);
  } else {
    RunScheduleWizard(owner, robotName);
  }
}

}  // namespace tavrix
