#pragma once
// When a task's triggers next start it, worked out from the trigger records themselves.

#include <vector>

#include "scheduler/task_texts.h"
#include "scheduler/task_trigger.h"

namespace tavrix {

// Trigger flags.
inline constexpr uint32_t kTriggerHasEndDate = 0x1;
inline constexpr uint32_t kTriggerDisabled = 0x4;

// The earliest start after `now` among the triggers (local times, to the minute); no time (all
// zero) when none will start again, as for start-up and logon triggers. Weeks of a weekly
// trigger are counted from the week, Sunday to Saturday, of its begin date.
TaskTime NextRunTime(const std::vector<TaskTrigger>& triggers, const TaskTime& now);

}  // namespace tavrix
