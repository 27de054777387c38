/*
 * Finds when a task next starts by walking the calendar one day at a time. NextRunTime asks
 * NextStart for each trigger and keeps the earliest non-zero answer. NextStart checks the begin
 * date and `now`, then scans from the later of the begin date and today. It uses StartsOn to test
 * each day and returns the first whose start time lies after `now`. Before orders two TaskTime
 * values, and a year of 0 marks "no start" throughout. Start-up, logon and idle triggers never
 * match a day, so they always give no start.
 */
#include "scheduler/next_run_time.h"

#include <chrono>
#include <tuple>

namespace tavrix {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Far enough for any trigger that starts at all: a day 29 of February only comes back within
// eight years.
constexpr int kSearchDays = 8 * 366 + 7;

// Only ever called with dates that ValidDay has accepted, so the conversion to a day count is well
// defined.
sys_days Day(int year, int month, int day) {
  return sys_days(year_month_day{std::chrono::year(year),
                                 std::chrono::month(static_cast<unsigned>(month)),
                                 std::chrono::day(static_cast<unsigned>(day))});
}

// False for dates that do not exist, such as month 0 or day 29 of February in a non-leap year.
bool ValidDay(int year, int month, int day) {
  return year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                        std::chrono::day(static_cast<unsigned>(day))}
      .ok();
}

// Whether the trigger starts the task on `date` (on or after its begin date).
bool StartsOn(const TaskTrigger& trigger, sys_days date, sys_days begin) {
  const year_month_day ymd(date);
  const unsigned dayOfMonth = static_cast<unsigned>(ymd.day());
  const unsigned month = static_cast<unsigned>(ymd.month());
  const unsigned weekday = std::chrono::weekday(date).c_encoding();  // 0 Sunday
  // Month m is bit m-1 of `months`, so March is bit 2 (0x4).
  const bool monthChosen = (trigger.months & (1u << (month - 1))) != 0;
  switch (trigger.type) {
    case TriggerType::Once:
      return date == begin;
    case TriggerType::Daily:
      // Days are counted from the begin date, so an interval of 3 starting on day 1 of a month
      // starts on days 1, 4 and 7. An interval of 0 never starts. Days before the begin date are
      // never tested, because the scan starts at the begin date or later.
      return trigger.daysInterval > 0 && (date - begin).count() % trigger.daysInterval == 0;
    case TriggerType::Weekly: {
      if (trigger.weeksInterval == 0 || (trigger.daysOfTheWeek & (1u << weekday)) == 0) {
        return false;
      }
      // Week 0 is the Sunday-to-Saturday week holding the begin date. With an interval of 2 and a
      // Wednesday begin, a day 12 days after that Sunday falls in week 1 and is skipped, while one
      // 15 days after falls in week 2 and starts.
      const sys_days firstWeek = begin - days(std::chrono::weekday(begin).c_encoding());
      return ((date - firstWeek).count() / 7) % trigger.weeksInterval == 0;
    }
    case TriggerType::MonthlyDate:
      // Day d of the month is bit d-1, so a bit for day 31 simply never matches in shorter months.
      return monthChosen && (trigger.days & (1u << (dayOfMonth - 1))) != 0;
    case TriggerType::MonthlyDayOfWeek: {
      if (!monthChosen || (trigger.daysOfTheWeek & (1u << weekday)) == 0) return false;
      if (trigger.whichWeek == kLastWeek) {
        // A weekday is the last of its kind in the month when the same weekday one week later
        // falls in another month.
        return year_month_day(date + days(7)).month() != ymd.month();
      }
      // Days 1–7 are week 1 and days 8–14 are week 2. Day 15 gives (14 / 7) + 1 = 3.
      return (dayOfMonth - 1) / 7 + 1 == trigger.whichWeek;
    }
    default:
      return false;  // events: start-up, logon, idle
  }
}

// Compares field by field from year down to second, so every earlier field outranks every later
// one.
bool Before(const TaskTime& a, const TaskTime& b) {
  auto key = [](const TaskTime& t) {
    return std::tuple(t.year, t.month, t.day, t.hour, t.minute, t.second);
  };
  return key(a) < key(b);
}

// Returns all zero when the trigger is disabled, its begin date does not exist, `now` is no date,
// or no day in the search window qualifies.
TaskTime NextStart(const TaskTrigger& trigger, const TaskTime& now) {
  if ((trigger.flags & kTriggerDisabled) != 0 ||
      !ValidDay(trigger.beginYear, trigger.beginMonth, trigger.beginDay) ||
      !ValidDay(now.year, now.month, now.day)) {
    return {};
  }
  const sys_days begin = Day(trigger.beginYear, trigger.beginMonth, trigger.beginDay);
  // An end date counts only when its flag is set and the date exists; otherwise the scan has no
  // end bound.
  const bool ends = (trigger.flags & kTriggerHasEndDate) != 0 &&
                    ValidDay(trigger.endYear, trigger.endMonth, trigger.endDay);
  const sys_days end = ends ? Day(trigger.endYear, trigger.endMonth, trigger.endDay) : sys_days();
  const sys_days today = Day(now.year, now.month, now.day);
  const sys_days first = begin > today ? begin : today;
  for (sys_days date = first; date < first + days(kSearchDays); date += days(1)) {
    if (ends && date > end) break;
    if (!StartsOn(trigger, date, begin)) continue;
    const year_month_day ymd(date);
    // The seconds are always 0; the hour and minute come from the trigger.
    const TaskTime start{static_cast<uint16_t>(static_cast<int>(ymd.year())),
                         static_cast<uint16_t>(static_cast<unsigned>(ymd.month())),
                         static_cast<uint16_t>(static_cast<unsigned>(ymd.day())),
                         trigger.startHour, trigger.startMinute, 0};
    // A start equal to or earlier than `now` is passed over. For example, with `now` at 09:30:00
    // and a 09:30 trigger, today is skipped and the scan moves on to the next qualifying day.
    if (Before(now, start)) return start;
  }
  return {};
}

}  // namespace

TaskTime NextRunTime(const std::vector<TaskTrigger>& triggers, const TaskTime& now) {
  TaskTime next;
  for (const TaskTrigger& trigger : triggers) {
    const TaskTime start = NextStart(trigger, now);
    // An empty trigger list, or one whose triggers all give no start, leaves `next` all zero.
    if (start.year != 0 && (next.year == 0 || Before(start, next))) next = start;
  }
  return next;
}

}  // namespace tavrix
