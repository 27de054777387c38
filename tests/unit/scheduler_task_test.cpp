// A robot's task among all scheduled tasks, and what the task dialog shows of it.

#include <gtest/gtest.h>

#include <vector>

#include "scheduler/scheduled_task.h"
#include "scheduler/task_texts.h"

namespace tavrix {
namespace {

// The robot's name must be the whole rest of the text after the option, with letter case ignored.
// A longer or shorter name, a quoted name, an empty robot name or empty parameters do not belong.
TEST(SchedulerTask, ParametersBelongToARobotByItsNameAfterTheOption) {
  struct Case {
    const char* parameters;
    const char* robot;
    bool belongs;
  };
  const Case cases[] = {
      {"-a Backup", "Backup", true},     {"-a backup", "BACKUP", true},
      {"-a My Robot", "My Robot", true}, {"-a Backup2", "Backup", false},
      {"-a Back", "Backup", false},      {"-a \"My Robot\"", "My Robot", false},
      {"-a", "", false},                 {"", "Backup", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsRobotTaskParameters(c.parameters, c.robot), c.belongs)
        << "'" << c.parameters << "' for '" << c.robot << "'";
  }
}

TEST(SchedulerTask, OnlyATaskOfThisProgramIsTheRobotsTask) {
  auto task = [](const char* name, const char* application, const char* parameters) {
    ScheduledTask t;
    t.taskName = name;
    t.application = application;
    t.parameters = parameters;
    return t;
  };
  // Only the third and fourth tasks run this program, because the application path is compared
  // without regard to letter case. Both carry parameters for Backup, and the third is picked only
  // because it comes first, whatever the task name says.
  const std::vector<ScheduledTask> tasks = {
      task("Other.job", "C:\\Other\\Tavrix.exe", "-a Backup"),
      task("Velmo_Report.job", "C:\\Tavrix\\Tavrix.exe", "-a Report"),
      task("Velmo_Backup.job", "c:\\tavrix\\TAVRIX.EXE", "-a backup"),
      task("Velmo_Backup2.job", "C:\\Tavrix\\Tavrix.exe", "-a Backup"),
  };
  const ScheduledTask* found = SelectRobotTask(tasks, "C:\\Tavrix\\Tavrix.exe", "Backup");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->taskName, "Velmo_Backup.job") << "the first of this program's tasks";
  EXPECT_EQ(SelectRobotTask(tasks, "C:\\Tavrix\\Tavrix.exe", "Nightly"), nullptr);
  // The same robot under a different program path has no task.
  EXPECT_EQ(SelectRobotTask(tasks, "C:\\Elsewhere\\Tavrix.exe", "Backup"), nullptr);
}

TEST(SchedulerTask, TaskNamesCompareWithAndWithoutTheFileExtension) {
  // A robot's task name is the robot name with a fixed prefix and a .job extension.
  // SchedulerTaskName strips that extension in any letter case, but it leaves a name alone when
  // stripping would make it empty.
  EXPECT_EQ(RobotTaskName("Backup"), "Velmo_Backup.job");
  EXPECT_EQ(SchedulerTaskName("Velmo_Backup.job"), "Velmo_Backup");
  EXPECT_EQ(SchedulerTaskName("Velmo_Backup.JOB"), "Velmo_Backup");
  EXPECT_EQ(SchedulerTaskName("Velmo_Backup"), "Velmo_Backup");
  EXPECT_EQ(SchedulerTaskName(".job"), ".job");
  // SameTaskName ignores the extension and letter case, yet the whole names must still match.
  EXPECT_TRUE(SameTaskName("Velmo_My Robot.job", "velmo_my robot"));
  EXPECT_TRUE(SameTaskName("Velmo_A", "Velmo_A.job"));
  EXPECT_FALSE(SameTaskName("Velmo_A.job", "Velmo_AB.job"));
}

TEST(SchedulerTexts, RunTimesShowTheDateOrNever) {
  // A zero TaskTime stands for no run. Dates show the weekday, the month name, a two-digit day and
  // the year, then two spaces and a 24-hour time.
  EXPECT_EQ(RunTimeText(TaskTime{}), "Never");
  EXPECT_EQ(RunTimeText({2026, 12, 25, 9, 5, 7}), "Friday, December 25, 2026  09:05:07");
  EXPECT_EQ(RunTimeText({2027, 1, 4, 23, 59, 0}), "Monday, January 04, 2027  23:59:00");
  // 2028 is a leap year, so 29 February exists; in 2027 it does not, and the text falls back to
  // Never.
  EXPECT_EQ(RunTimeText({2028, 2, 29, 0, 0, 0}), "Tuesday, February 29, 2028  00:00:00");
  EXPECT_EQ(RunTimeText({2027, 2, 29, 0, 0, 0}), "Never") << "no such day";
}

TEST(SchedulerTexts, StartupAndLogonTasksWaitForTheirEvent) {
  const TaskTime next{2026, 12, 25, 9, 5, 7};
  // The trigger text decides first: a startup or logon text, in any letter case, wins over a known
  // next time.
  EXPECT_EQ(NextRunText(next, "Run at system startup"), "Next startup");
  EXPECT_EQ(NextRunText(TaskTime{}, "run at SYSTEM startup"), "Next startup");
  EXPECT_EQ(NextRunText(TaskTime{}, "Run at user logon"), "Next logon");
  EXPECT_EQ(NextRunText(next, "At 09:05 every day, starting 12/12/2026"),
            "Friday, December 25, 2026  09:05:07");
  // Any other text shows the next time, and a zero time with it shows Never.
  EXPECT_EQ(NextRunText(TaskTime{}, ""), "Never");
}

TEST(SchedulerTexts, TriggersAreDescribedInWords) {
  // Every trigger begins on 12/12/2026 at 09:30, so only the type and the fields each case sets
  // change the text.
  auto trigger = [](TriggerType type) {
    TaskTrigger t;
    t.type = type;
    t.beginYear = 2026;
    t.beginMonth = 12;
    t.beginDay = 12;
    t.startHour = 9;
    t.startMinute = 30;
    return t;
  };
  struct Case {
    TaskTrigger trigger;
    const char* text;
  };
  std::vector<Case> cases;
  TaskTrigger t = trigger(TriggerType::Daily);
  t.daysInterval = 1;
  cases.push_back({t, "At 09:30 every day, starting 12/12/2026"});
  t.daysInterval = 3;
  cases.push_back({t, "At 09:30 every 3 days, starting 12/12/2026"});
  t = trigger(TriggerType::Weekly);
  t.weeksInterval = 1;
  t.daysOfTheWeek = kMondayBit | kTuesdayBit | kWednesdayBit | kThursdayBit | kFridayBit;
  // Weekdays are listed in short form from Sunday onward, and an interval of 1 reads as every
  // week.
  cases.push_back({t, "At 09:30 every Mon, Tue, Wed, Thu, Fri of every week, starting 12/12/2026"});
  t.weeksInterval = 2;
  t.daysOfTheWeek = kSundayBit | kSaturdayBit;
  cases.push_back({t, "At 09:30 every Sun, Sat of every 2 weeks, starting 12/12/2026"});
  t = trigger(TriggerType::MonthlyDate);
  t.days = 1u << 2;
  t.months = kAllMonths;
  cases.push_back({t, "At 09:30 on day 3 of every month, starting 12/12/2026"});
  // A partial month mask is listed as short month names, while the full mask reads as every month.
  t.months = 0x801;
  cases.push_back({t, "At 09:30 on day 3 of Jan, Dec, starting 12/12/2026"});
  t = trigger(TriggerType::MonthlyDayOfWeek);
  t.whichWeek = 3;
  t.daysOfTheWeek = kFridayBit;
  t.months = kAllMonths;
  cases.push_back({t, "At 09:30 on the third Fri of every month, starting 12/12/2026"});
  // A whichWeek of 3 reads as third, and kLastWeek reads as last.
  t.whichWeek = kLastWeek;
  cases.push_back({t, "At 09:30 on the last Fri of every month, starting 12/12/2026"});
  t = trigger(TriggerType::Once);
  cases.push_back({t, "At 09:30 on 12/12/2026"});
  // Startup and logon triggers get the fixed texts that NextRunText looks for.
  cases.push_back({trigger(TriggerType::AtSystemStart), "Run at system startup"});
  cases.push_back({trigger(TriggerType::AtLogon), "Run at user logon"});
  for (const Case& c : cases) EXPECT_EQ(DescribeTrigger(c.trigger), c.text);
}

}  // namespace
}  // namespace tavrix
