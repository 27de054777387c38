// Scheduled tasks through the real Task Scheduler: a robot's task is created, found among all
// tasks, queried and deleted; tasks are stored as <name>.job in the system's Tasks folder.

#include <windows.h>
#include <mstask.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/ansi_text.h"
#include "platform/win32/system_error_text.h"
#include "scheduler/schedule_wizard.h"
#include "scheduler/win32/scheduler_error.h"
#include "scheduler/win32/task_scheduler.h"

namespace tavrix {
namespace {

std::string TaskFile(const std::string& taskName) {
  char folder[MAX_PATH] = {};
  GetWindowsDirectoryA(folder, MAX_PATH);
  // SchedulerTaskName turns the given name into the stored one before ".job" is added. The tests
  // pass names already ending in ".job" and expect the file to exist.
  return std::string(folder) + "\\Tasks\\" + SchedulerTaskName(taskName) + ".job";
}

bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Goes through the chrono calendar types, so the last day of a month gives the first of the next,
// and the end of the year advances the year. Seconds are always 0. A start tomorrow keeps the task
// from running during the test.
TaskTime Tomorrow(uint16_t hour, uint16_t minute) {
  using namespace std::chrono;
  const TaskTime now = LocalTimeNow();
  const year_month_day next{sys_days(year_month_day{year(now.year), month(now.month), day(now.day)}) +
                            days(1)};
  return {static_cast<uint16_t>(static_cast<int>(next.year())),
          static_cast<uint16_t>(static_cast<unsigned>(next.month())),
          static_cast<uint16_t>(static_cast<unsigned>(next.day())), hour, minute, 0};
}

// A robot's task made as the wizard makes it; deleted again when the test ends.
class RobotTask {
 public:
  // Builds the task as the wizard does, from the program path, the current folder and whether the
  // system is NT family. Any task of the same name is deleted first, so a leftover from an earlier
  // run cannot change what Create or FindRobotTask see.
  RobotTask(const std::string& robotName, const WizardChoices& choices,
            const std::string& application = RunningProgramPath())
      : task_(WizardTask(robotName, {application, CurrentFolder(), IsNtFamily()}, choices,
                         LocalTimeNow())) {
    DeleteTask(task_.taskName);
  }
  ~RobotTask() { DeleteTask(task_.taskName); }
  RobotTask(const RobotTask&) = delete;
  RobotTask& operator=(const RobotTask&) = delete;

  ScheduledTask& task() { return task_; }
  // true refuses to touch an existing task; false replaces it.
  HRESULT Create(bool failIfExists = false) {
    return CreateScheduledTask(task_, task_.taskName, failIfExists);
  }

 private:
  ScheduledTask task_;
};

// Sets only the start time and date; every other choice keeps the WizardChoices defaults.
WizardChoices DailyAt(const TaskTime& start) {
  WizardChoices choices;
  choices.startHour = start.hour;
  choices.startMinute = start.minute;
  choices.startYear = start.year;
  choices.startMonth = start.month;
  choices.startDay = start.day;
  return choices;
}

TEST(Scheduler, ARobotsTaskIsCreatedFoundAndDeleted) {
  RobotTask robot("My Robot", DailyAt(Tomorrow(9, 30)));
  ASSERT_EQ(robot.Create(), S_OK);
  EXPECT_TRUE(FileExists(TaskFile("Velmo_My Robot.job"))) << TaskFile("Velmo_My Robot.job");

  // Lower case on purpose: the lookup ignores case and still finds the task made for "My Robot".
  const std::optional<ScheduledTask> found = FindRobotTask("my robot");
  ASSERT_TRUE(found.has_value());
  EXPECT_TRUE(SameTaskName(found->taskName, "Velmo_My Robot.job")) << found->taskName;
  EXPECT_EQ(found->parameters, "-a My Robot");
  EXPECT_TRUE(AnsiEqualIgnoringCase(found->application, RunningProgramPath()))
      << found->application;
  EXPECT_EQ(found->workingDirectory, CurrentFolder());
  // The current account: only while its user is logged on, interactive.
  if (IsNtFamily()) {
    EXPECT_EQ(found->flags, 0x2001u);
  }
  EXPECT_EQ(found->priority, 32u);
  EXPECT_EQ(found->triggers, robot.task().triggers);

  // An existing task is refused, as ERROR_FILE_EXISTS in HRESULT form, only when failIfExists is
  // true.
  EXPECT_EQ(robot.Create(true), HRESULT_FROM_WIN32(ERROR_FILE_EXISTS));
  EXPECT_EQ(robot.Create(false), S_OK) << "replaced";

  EXPECT_EQ(DeleteTask(found->taskName), S_OK);
  EXPECT_FALSE(FindRobotTask("My Robot").has_value());
  EXPECT_FALSE(FileExists(TaskFile("Velmo_My Robot.job")));
  // A second delete of the same task must fail.
  EXPECT_TRUE(FAILED(DeleteTask(found->taskName))) << "nothing left to delete";
}

TEST(Scheduler, AnotherProgramsTaskIsNeverTheRobotsTask) {
  const std::string other = "C:\\windows\\system32\\notepad.exe";
  RobotTask stranger("Scheduler Stranger", DailyAt(Tomorrow(8, 0)), other);
  ASSERT_EQ(stranger.Create(), S_OK);
  // By default FindRobotTask matches only tasks whose application is this program. Given the other
  // application, it finds the task.
  EXPECT_FALSE(FindRobotTask("Scheduler Stranger").has_value());
  const std::optional<ScheduledTask> found = FindRobotTask("Scheduler Stranger", other);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->parameters, "-a Scheduler Stranger");
}

TEST(Scheduler, EveryKindOfTriggerIsStoredAsMade) {
  RobotTask robot("Scheduler Kinds", DailyAt(Tomorrow(7, 45)));
  const TaskTime now = LocalTimeNow();
  WizardChoices choices = DailyAt(Tomorrow(7, 45));
  choices.dailyMode = DailyMode::Weekdays;
  // The same choices are changed step by step, so each later trigger keeps the earlier settings it
  // does not override. The found task must hold all triggers equal and in the order they were
  // pushed.
  robot.task().triggers.push_back(WizardTrigger(choices, now));
  choices.kind = ScheduleKind::Weekly;
  choices.weeksInterval = "3";
  choices.weekdays = {false, true, false, false, false, true, true};
  robot.task().triggers.push_back(WizardTrigger(choices, now));
  choices.kind = ScheduleKind::Monthly;
  choices.dayOfMonth = "31";
  choices.months = {false, true, false, true, false, false, false, false, false, false, false, true};
  robot.task().triggers.push_back(WizardTrigger(choices, now));
  choices.monthlyMode = MonthlyMode::WeekAndDay;
  choices.whichWeek = 4;
  choices.weekday = 6;
  robot.task().triggers.push_back(WizardTrigger(choices, now));
  for (ScheduleKind kind : {ScheduleKind::Once, ScheduleKind::AtStartup, ScheduleKind::AtLogon}) {
    choices.kind = kind;
    robot.task().triggers.push_back(WizardTrigger(choices, now));
  }
  ASSERT_EQ(robot.Create(), S_OK);
  const std::optional<ScheduledTask> found = FindRobotTask("Scheduler Kinds");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->triggers, robot.task().triggers);
}

TEST(Scheduler, RunTimesAndTheTriggerInWords) {
  const TaskTime start = Tomorrow(9, 30);
  RobotTask daily("Scheduler Daily", DailyAt(start));
  ASSERT_EQ(daily.Create(), S_OK);
  const std::string name = daily.task().taskName;
  // The task has never run, so its next run is the start time itself, and its last run time is an
  // empty TaskTime that reads as "Never".
  EXPECT_EQ(GetNextRunTime(name), start);
  EXPECT_EQ(GetLastRunTime(name), TaskTime{}) << "never run";
  EXPECT_EQ(GetTaskStatus(name), SCHED_S_TASK_HAS_NOT_RUN);
  EXPECT_TRUE(FAILED(GetTaskStatus("Velmo_Scheduler Nothing")));
  EXPECT_EQ(RunTimeText(GetLastRunTime(name)), "Never");
  const std::string description = GetTriggerText(name, 0);
  EXPECT_FALSE(description.empty());
  // An index past the last trigger gives empty text, not a failure.
  EXPECT_EQ(GetTriggerText(name, 1), "") << "there is one trigger";

  WizardChoices atStartup;
  atStartup.kind = ScheduleKind::AtStartup;
  RobotTask startup("Scheduler Startup", atStartup);
  ASSERT_EQ(startup.Create(), S_OK);
  const std::string startupText = GetTriggerText(startup.task().taskName, 0);
  EXPECT_EQ(startupText, "Run at system startup");
  // Given the startup trigger's text, NextRunText gives "Next startup".
  EXPECT_EQ(NextRunText(GetNextRunTime(startup.task().taskName), startupText), "Next startup");

  // A task that does not exist gives an empty TaskTime and empty trigger text.
  EXPECT_EQ(GetNextRunTime("Velmo_Scheduler Nothing"), TaskTime{});
  EXPECT_EQ(GetTriggerText("Velmo_Scheduler Nothing", 0), "");
}

TEST(Scheduler, ARefusedTaskSaysWhy) {
  ScheduledTask empty;
  // A task with nothing filled in is refused with E_FAIL.
  EXPECT_EQ(CreateScheduledTask(empty, "Velmo_Scheduler Empty.job", false), E_FAIL);
  // Wine's Task Scheduler takes no dot in a task name; the robot's name goes in unchanged and the
  // user is told the system's reason.
  RobotTask dotted("Report v1.2", WizardChoices{});
  const HRESULT refused = dotted.Create();
  EXPECT_EQ(refused, E_INVALIDARG);
  // The error text shows the Win32 code in decimal, 87 for E_INVALIDARG and 80 for
  // ERROR_FILE_EXISTS, followed by the system's message.
  EXPECT_EQ(SchedulerErrorText(refused),
            "Error code: 87\n\n" + SystemErrorText(ERROR_INVALID_PARAMETER));
  // Makes sure the expectation below compares a real message, not just the code line followed by
  // nothing.
  ASSERT_FALSE(SystemErrorText(ERROR_FILE_EXISTS).empty());
  EXPECT_EQ(SchedulerErrorText(HRESULT_FROM_WIN32(ERROR_FILE_EXISTS)),
            "Error code: 80\n\n" + SystemErrorText(ERROR_FILE_EXISTS));
}

}  // namespace
}  // namespace tavrix
