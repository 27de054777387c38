#pragma once
// The "Schedule Robot" wizard without its windows: the pages and how "Next >" and "< Back" move
// between them, the choices its controls hold, and the task those choices make.

#include <array>
#include <cstdint>
#include <string>

#include "scheduler/scheduled_task.h"
#include "scheduler/task_texts.h"
#include "scheduler/task_trigger.h"

namespace tavrix {

enum class ScheduleKind { Daily, Weekly, Monthly, Once, AtStartup, AtLogon };
enum class WizardPage { Kind = 0, Daily = 1, Weekly = 2, Monthly = 3, Once = 4, Account = 5 };
inline constexpr int kWizardPageCount = 6;
enum class DailyMode { EveryDay, Weekdays, EveryNDays };
enum class MonthlyMode { DayOfMonth, WeekAndDay };

struct WizardRange {
  int lowest;
  int highest;
};
inline constexpr WizardRange kDaysIntervalRange{1, 365};
inline constexpr WizardRange kWeeksIntervalRange{1, 52};
inline constexpr WizardRange kDayOfMonthRange{1, 31};

// What the wizard's controls hold. Numbers are kept as typed; the trigger reads their leading
// integer within the field's range. Days of the week run Monday to Sunday, as the pages list
// them; months January to December.
struct WizardChoices {
  ScheduleKind kind = ScheduleKind::Daily;
  // From the page of the chosen kind.
  uint16_t startHour = 0;
  uint16_t startMinute = 0;
  uint16_t startYear = 0;
  uint16_t startMonth = 0;
  uint16_t startDay = 0;
  DailyMode dailyMode = DailyMode::EveryDay;
  std::string daysInterval = "1";
  std::string weeksInterval = "1";
  std::array<bool, 7> weekdays = {};
  MonthlyMode monthlyMode = MonthlyMode::DayOfMonth;
  std::string dayOfMonth = "1";
  int whichWeek = 0;  // 0 "first" to 4 "last"
  int weekday = 0;    // 0 "Monday" to 6 "Sunday"
  std::array<bool, 12> months = {true, true, true, true, true, true,
                                 true, true, true, true, true, true};
  bool otherAccount = false;
  std::string userName;
  std::string password;
  std::string confirmPassword;
};

// Where "Next >" and "< Back" lead from `page` with `kind` chosen; the first page has no page
// before it and the last none after it (each answers `page` itself).
WizardPage NextPage(WizardPage page, ScheduleKind kind);
WizardPage PreviousPage(WizardPage page, ScheduleKind kind);
// Whether "Next >" may be pressed: a weekly schedule needs a day, a monthly one a month.
bool CanGoOn(WizardPage page, const WizardChoices& choices);

// A number field's value: its leading integer, kept within `range`.
int FieldNumber(const std::string& text, WizardRange range);

// Why the account page cannot finish yet (empty when it can): the password and its
// confirmation differ.
std::string AccountProblem(const WizardChoices& choices);

// The trigger of the chosen kind. `now` gives the begin date where the page has no date, and
// the date and time of the start-up and logon triggers.
TaskTrigger WizardTrigger(const WizardChoices& choices, const TaskTime& now);

// The program and folder a robot's task starts.
struct TaskProgram {
  std::string application;
  std::string workingDirectory;
  bool ntFamily = true;
};

// The robot's task as the wizard makes it: the record's defaults, the robot's name and
// command line, the account and its flags, one trigger.
ScheduledTask WizardTask(const std::string& robotName, const TaskProgram& program,
                         const WizardChoices& choices, const TaskTime& now);

}  // namespace tavrix
