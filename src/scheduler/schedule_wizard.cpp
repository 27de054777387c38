/*
 * Holds the wizard's page logic and turns its collected choices into a scheduled task. NextPage
 * and PreviousPage route Kind → the kind's own page → Account; start-up and logon go straight
 * between Kind and Account. CanGoOn blocks leaving the weekly page with no day and the monthly
 * page with no month. WizardTrigger builds the single trigger from the choices, and WizardTask
 * wraps it with the robot's name, command line, account and flags. Days on the pages run Monday
 * first and are mapped to scheduler bits through kPageDayBits; month i+1 becomes bit i.
 */
#include "scheduler/schedule_wizard.h"

#include <algorithm>

#include "app/robot_file.h"

namespace tavrix {
namespace {

// The day-of-week bits in the pages' order, Monday to Sunday.
constexpr std::array<uint16_t, 7> kPageDayBits = {kMondayBit,   kTuesdayBit, kWednesdayBit,
                                                  kThursdayBit, kFridayBit,  kSaturdayBit,
                                                  kSundayBit};
// Used by the daily page's "weekdays" mode, which is stored as a weekly trigger that runs every
// week.
constexpr uint16_t kWeekdayBits =
    kMondayBit | kTuesdayBit | kWednesdayBit | kThursdayBit | kFridayBit;

// These sets replace the record's default flags entirely. Only the current-account set adds
// run-only-if-logged-on.
constexpr uint32_t kOtherAccountFlags =
    kTaskInteractive | kTaskDeleteWhenDone | kTaskRunIfConnectedToInternet;
constexpr uint32_t kCurrentAccountFlags = kOtherAccountFlags | kTaskRunOnlyIfLoggedOn;

constexpr char kPasswordsDiffer[] =
    "The password and its confirmation are not the same. Please type the password again in "
    "both fields.";

// Position 0 is Monday. Checking only the last two boxes gives kSaturdayBit | kSundayBit; no boxes
// gives 0, which CanGoOn refuses.
uint16_t DaysOfTheWeek(const std::array<bool, 7>& checked) {
  uint16_t bits = 0;
  for (std::size_t i = 0; i < checked.size(); ++i) {
    if (checked[i]) bits |= kPageDayBits[i];
  }
  return bits;
}

// January is bit 0, so checking January and December gives 0x801.
uint16_t Months(const std::array<bool, 12>& checked) {
  uint16_t bits = 0;
  for (std::size_t i = 0; i < checked.size(); ++i) {
    if (checked[i]) bits |= static_cast<uint16_t>(1u << i);
  }
  return bits;
}

void StartAt(TaskTrigger& trigger, uint16_t hour, uint16_t minute) {
  trigger.startHour = hour;
  trigger.startMinute = minute;
}

void BeginOn(TaskTrigger& trigger, uint16_t year, uint16_t month, uint16_t day) {
  trigger.beginYear = year;
  trigger.beginMonth = month;
  trigger.beginDay = day;
}

}  // namespace

WizardPage NextPage(WizardPage page, ScheduleKind kind) {
  // Every page except Kind leads to Account, including Account itself.
  if (page != WizardPage::Kind) return WizardPage::Account;
  switch (kind) {
    case ScheduleKind::Daily:
      return WizardPage::Daily;
    case ScheduleKind::Weekly:
      return WizardPage::Weekly;
    case ScheduleKind::Monthly:
      return WizardPage::Monthly;
    case ScheduleKind::Once:
      return WizardPage::Once;
    case ScheduleKind::AtStartup:
    case ScheduleKind::AtLogon:
      break;
  }
  return WizardPage::Account;
}

WizardPage PreviousPage(WizardPage page, ScheduleKind kind) {
  if (page != WizardPage::Account) return WizardPage::Kind;
  // Back from the account page to the kind's own page; start-up and logon have none.
  const WizardPage kindPage = NextPage(WizardPage::Kind, kind);
  // Start-up and logon have no page of their own, so NextPage answers Account for them; in that
  // case Back returns to Kind.
  return kindPage == WizardPage::Account ? WizardPage::Kind : kindPage;
}

bool CanGoOn(WizardPage page, const WizardChoices& choices) {
  if (page == WizardPage::Weekly) return DaysOfTheWeek(choices.weekdays) != 0;
  if (page == WizardPage::Monthly) return Months(choices.months) != 0;
  return true;
}

int FieldNumber(const std::string& text, WizardRange range) {
  // Out-of-range values are pulled to the nearest bound: "400" in the days-interval field becomes
  // 365, and "0" becomes 1.
  return std::clamp(static_cast<int>(ParseDecimal(text)), range.lowest, range.highest);
}

std::string AccountProblem(const WizardChoices& choices) {
  // Only checked when another account is chosen; the user name itself is not checked.
  if (choices.otherAccount && choices.password != choices.confirmPassword) {
    return kPasswordsDiffer;
  }
  return {};
}

TaskTrigger WizardTrigger(const WizardChoices& choices, const TaskTime& now) {
  TaskTrigger trigger;
  // The start time and today's date are set first, and each kind then overwrites what its page
  // supplies. Weekly and monthly triggers keep today as their begin date.
  StartAt(trigger, choices.startHour, choices.startMinute);
  BeginOn(trigger, now.year, now.month, now.day);
  switch (choices.kind) {
    case ScheduleKind::Daily:
      BeginOn(trigger, choices.startYear, choices.startMonth, choices.startDay);
      if (choices.dailyMode == DailyMode::Weekdays) {
        trigger.type = TriggerType::Weekly;
        trigger.weeksInterval = 1;
        trigger.daysOfTheWeek = kWeekdayBits;
      } else {
        trigger.type = TriggerType::Daily;
        // "Every day" is stored as an interval of 1, so only "every N days" reads the typed field.
        trigger.daysInterval =
            choices.dailyMode == DailyMode::EveryNDays
                ? static_cast<uint16_t>(FieldNumber(choices.daysInterval, kDaysIntervalRange))
                : 1;
      }
      break;
    case ScheduleKind::Weekly:
      trigger.type = TriggerType::Weekly;
      trigger.weeksInterval =
          static_cast<uint16_t>(FieldNumber(choices.weeksInterval, kWeeksIntervalRange));
      trigger.daysOfTheWeek = DaysOfTheWeek(choices.weekdays);
      break;
    case ScheduleKind::Monthly:
      trigger.months = Months(choices.months);
      if (choices.monthlyMode == MonthlyMode::DayOfMonth) {
        trigger.type = TriggerType::MonthlyDate;
        // The day is clamped to 1–31 and becomes a single bit: day 31 sets bit 30.
        trigger.days = 1u << (FieldNumber(choices.dayOfMonth, kDayOfMonthRange) - 1);
      } else {
        trigger.type = TriggerType::MonthlyDayOfWeek;
        // Maps the page's index 0–4 to a week number 1–5, clamping any index outside that range
        // first.
        trigger.whichWeek = static_cast<uint16_t>(std::clamp(choices.whichWeek, 0, 4) + 1);
        // Takes the clamped Monday-first index to its scheduler bit, so index 6 gives kSundayBit.
        trigger.daysOfTheWeek = kPageDayBits[static_cast<std::size_t>(
            std::clamp(choices.weekday, 0, static_cast<int>(kPageDayBits.size()) - 1))];
      }
      break;
    case ScheduleKind::Once:
      trigger.type = TriggerType::Once;
      BeginOn(trigger, choices.startYear, choices.startMonth, choices.startDay);
      break;
    case ScheduleKind::AtStartup:
    case ScheduleKind::AtLogon:
      trigger.type = choices.kind == ScheduleKind::AtStartup ? TriggerType::AtSystemStart
                                                             : TriggerType::AtLogon;
      // Event triggers take their clock time from `now`, as they already do their begin date.
      StartAt(trigger, now.hour, now.minute);
      break;
  }
  return trigger;
}

ScheduledTask WizardTask(const std::string& robotName, const TaskProgram& program,
                         const WizardChoices& choices, const TaskTime& now) {
  ScheduledTask task;
  task.ntFamily = program.ntFamily;
  task.taskName = RobotTaskName(robotName);
  task.application = program.application;
  task.parameters = RobotTaskParameters(robotName);
  task.workingDirectory = program.workingDirectory;
  // The account name and password are filled in only for another account; for the current user
  // they stay empty.
  if (choices.otherAccount) {
    task.accountName = choices.userName;
    task.password = choices.password;
    task.flags = kOtherAccountFlags;
  } else {
    task.flags = kCurrentAccountFlags;
  }
  // A wizard-made task always holds exactly one trigger.
  task.triggers.push_back(WizardTrigger(choices, now));
  return task;
}

}  // namespace tavrix
