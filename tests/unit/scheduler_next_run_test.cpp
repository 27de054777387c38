// When a task's triggers start it next, as the task dialog shows it.

#include <gtest/gtest.h>

#include <vector>

#include "scheduler/next_run_time.h"

namespace tavrix {
namespace {

// Saturday, 12 December 2026, 08:15.
const TaskTime kNow{2026, 12, 12, 8, 15, 0};

// Builds a trigger that begins on the given day with a start time that defaults to 09:30; every
// other field keeps TaskTrigger's defaults, so each case sets its own interval, weekday or month
// masks.
TaskTrigger At(TriggerType type, uint16_t year, uint16_t month, uint16_t day, uint16_t hour = 9,
               uint16_t minute = 30) {
  TaskTrigger trigger;
  trigger.type = type;
  trigger.beginYear = year;
  trigger.beginMonth = month;
  trigger.beginDay = day;
  trigger.startHour = hour;
  trigger.startMinute = minute;
  return trigger;
}

TEST(SchedulerNextRun, EachKindStartsOnItsNextDay) {
  struct Case {
    const char* name;
    TaskTrigger trigger;
    TaskTime next;
  };
  std::vector<Case> cases;
  TaskTrigger t = At(TriggerType::Daily, 2026, 12, 12);
  t.daysInterval = 1;
  cases.push_back({"daily, later today", t, {2026, 12, 12, 9, 30, 0}});
  t = At(TriggerType::Daily, 2026, 12, 12, 8, 0);
  t.daysInterval = 1;
  cases.push_back({"daily, today's time has passed", t, {2026, 12, 13, 8, 0, 0}});
  t = At(TriggerType::Daily, 2026, 12, 10);
  t.daysInterval = 3;
  // Runs fall on the 10th, 13th, 16th and so on; the 12th is not one of them, so the 13th is next
  // even though 09:30 today is still ahead.
  cases.push_back({"every 3 days from the 10th", t, {2026, 12, 13, 9, 30, 0}});
  t = At(TriggerType::Daily, 2027, 1, 5);
  t.daysInterval = 1;
  cases.push_back({"daily from a later begin date", t, {2027, 1, 5, 9, 30, 0}});
  t = At(TriggerType::Weekly, 2026, 12, 12);
  t.weeksInterval = 1;
  t.daysOfTheWeek = kMondayBit | kTuesdayBit | kWednesdayBit | kThursdayBit | kFridayBit;
  // Now is a Saturday, so the first weekday run is Monday the 14th.
  cases.push_back({"weekdays", t, {2026, 12, 14, 9, 30, 0}});
  t.weeksInterval = 2;
  t.daysOfTheWeek = kMondayBit | kFridayBit;
  // With a two-week interval the week after the one holding the begin date is skipped, so Monday
  // the 14th does not count and Monday the 21st is next.
  cases.push_back({"every other week skips the next week", t, {2026, 12, 21, 9, 30, 0}});
  t = At(TriggerType::MonthlyDate, 2026, 12, 12);
  // Bit n of days stands for day n+1, as the case names show, so this is day 3; the 3rd of
  // December has passed, so January follows.
  t.days = 1u << 2;
  t.months = kAllMonths;
  cases.push_back({"day 3 of every month", t, {2027, 1, 3, 9, 30, 0}});
  t.days = 1u << 30;
  // February and April have no day 31, but December's 31st is still ahead of now.
  t.months = 0x002 | 0x008 | 0x800;
  cases.push_back({"day 31 of February, April and December", t, {2026, 12, 31, 9, 30, 0}});
  t = At(TriggerType::MonthlyDayOfWeek, 2026, 12, 12);
  t.whichWeek = 3;
  t.daysOfTheWeek = kFridayBit;
  t.months = kAllMonths;
  // The Fridays of December 2026 fall on the 4th, 11th and 18th.
  cases.push_back({"third Friday", t, {2026, 12, 18, 9, 30, 0}});
  t.whichWeek = kLastWeek;
  t.daysOfTheWeek = kSundayBit;
  t.months = 0x001 | 0x040;
  // January 2027 ends on a Sunday, the 31st, which comes before any Sunday in July.
  cases.push_back({"last Sunday of January and July", t, {2027, 1, 31, 9, 30, 0}});
  cases.push_back({"once, later", At(TriggerType::Once, 2027, 1, 5), {2027, 1, 5, 9, 30, 0}});
  for (const Case& c : cases) EXPECT_EQ(NextRunTime({c.trigger}, kNow), c.next) << c.name;
}

TEST(SchedulerNextRun, NoTimeForATriggerThatWillNotStartAgain) {
  TaskTrigger february30 = At(TriggerType::MonthlyDate, 2026, 12, 12);
  // Day 30 is asked for in February only, and that day never exists.
  february30.days = 1u << 29;
  february30.months = 0x002;
  TaskTrigger ended = At(TriggerType::Daily, 2026, 12, 1);
  ended.daysInterval = 1;
  ended.flags = kTriggerHasEndDate;
  ended.endYear = 2026;
  ended.endMonth = 12;
  ended.endDay = 11;
  TaskTrigger disabled = At(TriggerType::Daily, 2026, 12, 12);
  disabled.daysInterval = 1;
  disabled.flags = kTriggerDisabled;
  // A zero TaskTime means no run. The one-time trigger at 08:15 equals the current time, so it
  // counts as passed: the next run must be later than now.
  const TaskTrigger cases[] = {february30,
                               ended,
                               disabled,
                               At(TriggerType::Once, 2026, 12, 11),
                               At(TriggerType::Once, 2026, 12, 12, 8, 15),
                               At(TriggerType::AtSystemStart, 2026, 12, 12),
                               At(TriggerType::AtLogon, 2026, 12, 12)};
  for (const TaskTrigger& trigger : cases) {
    EXPECT_EQ(NextRunTime({trigger}, kNow), TaskTime{}) << static_cast<int>(trigger.type);
  }
  EXPECT_EQ(NextRunTime({}, kNow), TaskTime{});
}

TEST(SchedulerNextRun, TheEarliestOfSeveralTriggers) {
  TaskTrigger daily = At(TriggerType::Daily, 2026, 12, 12, 7, 0);
  daily.daysInterval = 1;
  const TaskTrigger once = At(TriggerType::Once, 2026, 12, 12, 20, 45);
  const TaskTrigger logon = At(TriggerType::AtLogon, 2026, 12, 12);
  // The daily 07:00 run has passed for today, so it offers tomorrow 07:00. The logon trigger has
  // no time and is left out rather than winning as the smallest value, so the one-time 20:45 run
  // today is earliest.
  EXPECT_EQ(NextRunTime({daily, logon, once}, kNow), (TaskTime{2026, 12, 12, 20, 45, 0}));
}

}  // namespace
}  // namespace tavrix
