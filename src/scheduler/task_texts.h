#pragma once
// What the task dialog shows of a task: its trigger in words and its run times.

#include <cstdint>
#include <string>

#include "scheduler/task_trigger.h"

namespace tavrix {

// A local date and time as the task scheduler reports it; all zero when there is none.
struct TaskTime {
  uint16_t year = 0;
  uint16_t month = 0;
  uint16_t day = 0;
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;

  bool operator==(const TaskTime&) const = default;
};

inline constexpr char kStartupDescription[] = "Run at system startup";
inline constexpr char kLogonDescription[] = "Run at user logon";

// "Never" for no time (or one that is no date), else "Friday, December 25, 2026  09:30:00" (two blanks before the hour).
std::string RunTimeText(const TaskTime& time);
// The next run time's text; a task that runs at start-up or logon has no clock time to wait
// for: "Next startup" or "Next logon", by the trigger's description.
std::string NextRunText(const TaskTime& next, const std::string& description);

// The trigger in words, in the task scheduler's own style: "At 09:30 every day, starting
// 12/12/2026", "Run at system startup".
std::string DescribeTrigger(const TaskTrigger& trigger);

// The day of the week of a date of the Gregorian calendar: 0 Sunday to 6 Saturday; -1 for a
// date that does not exist.
int DayOfWeek(int year, int month, int day);

}  // namespace tavrix
