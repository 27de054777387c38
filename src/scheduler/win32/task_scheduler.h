#pragma once
// Scheduled tasks through the Task Scheduler's COM interfaces. Every operation makes the
// scheduler object for its own use and releases it before it returns. Task names may be given
// with or without ".job"; the interfaces get them without it.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "scheduler/scheduled_task.h"
#include "scheduler/task_texts.h"

namespace tavrix {

// Creates the task `name` from `task`. An existing task of that name is replaced, or, with
// `failIfExists`, kept and answered with HRESULT_FROM_WIN32(ERROR_FILE_EXISTS). S_OK on success,
// else the first failing call's error (E_FAIL for an empty name or application).
HRESULT CreateScheduledTask(const ScheduledTask& task, const std::string& name,
                            bool failIfExists);

// Every scheduled task that can be read, by the name the scheduler lists it under.
std::vector<ScheduledTask> ListScheduledTasks();
// The robot's task: one of `application`'s tasks whose parameters name the robot.
std::optional<ScheduledTask> FindRobotTask(const std::string& robotName,
                                           const std::string& application);
// The same for tasks of the running program.
std::optional<ScheduledTask> FindRobotTask(const std::string& robotName);

// Queries of the task `name`. A query that fails writes a line on standard output and answers
// an empty result: no time, empty text. The next run time is worked out from the task's
// triggers; none for a disabled task.
HRESULT GetTaskStatus(const std::string& name);
TaskTime GetNextRunTime(const std::string& name);
TaskTime GetLastRunTime(const std::string& name);
// The trigger `index` in words: the system's text, or the program's own when the system has
// none; empty when there is no such trigger.
std::string GetTriggerText(const std::string& name, int index);

// The task scheduler's own property pages for the task, over `owner`.
HRESULT EditTask(const std::string& name, HWND owner);
HRESULT DeleteTask(const std::string& name);

// What a robot's task starts: this program's path and current folder, and whether the system
// keeps accounts per task (the Windows NT family).
std::string RunningProgramPath();
std::string CurrentFolder();
bool IsNtFamily();
// The local time now.
TaskTime LocalTimeNow();

}  // namespace tavrix
