// The "Schedule Robot" wizard's pages, its checks and the task it makes for a robot.

#include <gtest/gtest.h>

#include "scheduler/schedule_wizard.h"

namespace tavrix {
namespace {

// Startup and logon have no page of their own. For them, "Next >" from the first page goes
// straight to Account, and "< Back" from Account returns to Kind.
TEST(ScheduleWizard, NextAndBackFollowTheChosenKind) {
  struct Case {
    ScheduleKind kind;
    WizardPage kindPage;  // where "Next >" leads from the first page
  };
  const Case cases[] = {{ScheduleKind::Daily, WizardPage::Daily},
                        {ScheduleKind::Weekly, WizardPage::Weekly},
                        {ScheduleKind::Monthly, WizardPage::Monthly},
                        {ScheduleKind::Once, WizardPage::Once},
                        {ScheduleKind::AtStartup, WizardPage::Account},
                        {ScheduleKind::AtLogon, WizardPage::Account}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(NextPage(WizardPage::Kind, c.kind), c.kindPage);
    EXPECT_EQ(NextPage(c.kindPage, c.kind), WizardPage::Account);
    // The ternary covers the kinds whose kindPage is Account itself.
    EXPECT_EQ(PreviousPage(WizardPage::Account, c.kind),
              c.kindPage == WizardPage::Account ? WizardPage::Kind : c.kindPage);
    EXPECT_EQ(PreviousPage(c.kindPage, c.kind), WizardPage::Kind);
    // "< Back" from the first page stays on the first page.
    EXPECT_EQ(PreviousPage(WizardPage::Kind, c.kind), WizardPage::Kind);
  }
}

// In a default WizardChoices no weekday is checked and every month is, so Weekly starts blocked
// and Monthly starts open.
TEST(ScheduleWizard, WeeklyNeedsADayAndMonthlyAMonth) {
  WizardChoices choices;
  EXPECT_FALSE(CanGoOn(WizardPage::Weekly, choices)) << "no day is checked at first";
  choices.weekdays[6] = true;
  EXPECT_TRUE(CanGoOn(WizardPage::Weekly, choices));

  // The same choices are reused: the weekday just checked has no effect on the Monthly check.
  EXPECT_TRUE(CanGoOn(WizardPage::Monthly, choices)) << "every month is checked at first";
  choices.months.fill(false);
  EXPECT_FALSE(CanGoOn(WizardPage::Monthly, choices));
  choices.months[1] = true;
  EXPECT_TRUE(CanGoOn(WizardPage::Monthly, choices));

  // The other pages never hold "Next >" back.
  WizardChoices empty;
  // Both arrays are emptied, so a page that wrongly checked either of them would fail here.
  empty.weekdays.fill(false);
  empty.months.fill(false);
  for (WizardPage page : {WizardPage::Kind, WizardPage::Daily, WizardPage::Once,
                          WizardPage::Account}) {
    EXPECT_TRUE(CanGoOn(page, empty)) << static_cast<int>(page);
  }
}

// Values are clamped to their range, not rejected: empty text and 0 give 1, and 53 weeks gives 52.
// Digits that overflow an int give the range's top value, 31, instead of wrapping.
TEST(ScheduleWizard, NumberFieldsReadTheirLeadingIntegerWithinTheirRange) {
  EXPECT_EQ(FieldNumber("12 days", kDaysIntervalRange), 12);
  EXPECT_EQ(FieldNumber("", kDaysIntervalRange), 1);
  EXPECT_EQ(FieldNumber("0", kWeeksIntervalRange), 1);
  EXPECT_EQ(FieldNumber("53", kWeeksIntervalRange), 52);
  EXPECT_EQ(FieldNumber("99999999999", kDayOfMonthRange), 31);
}

// The confirmation is compared only when otherAccount is set, and the comparison is exact, letter
// case included.
TEST(ScheduleWizard, AnotherAccountNeedsTheSamePasswordTwice) {
  WizardChoices choices;
  choices.password = "secret";
  choices.confirmPassword = "other";
  EXPECT_EQ(AccountProblem(choices), "") << "the current account takes no password";
  choices.otherAccount = true;
  EXPECT_NE(AccountProblem(choices), "");
  choices.confirmPassword = "secret";
  EXPECT_EQ(AccountProblem(choices), "");
  choices.confirmPassword = "Secret";
  EXPECT_NE(AccountProblem(choices), "") << "passwords mind letter case";
}

TEST(ScheduleWizard, TheRobotsTaskRunsTheProgramWithItsNameUnquoted) {
  // The third member is set to true.
  const TaskProgram program{"C:\\Tavrix\\Tavrix.exe", "C:\\Work", true};
  const TaskTime now{2026, 12, 12, 8, 15, 0};
  WizardChoices choices;
  choices.kind = ScheduleKind::AtLogon;
  const ScheduledTask task = WizardTask("My Robot", program, choices, now);
  // The task name is "Velmo_" plus the robot's name plus ".job". The parameters hold the name
  // after "-a " with no quotes, even when it has a blank.
  EXPECT_EQ(task.taskName, "Velmo_My Robot.job");
  EXPECT_EQ(task.application, "C:\\Tavrix\\Tavrix.exe");
  EXPECT_EQ(task.parameters, "-a My Robot");
  EXPECT_EQ(task.workingDirectory, "C:\\Work");
  EXPECT_EQ(task.comment, "");
  EXPECT_EQ(task.accountName, "");
  // This is the flags value for the current account. The other-account task below expects a
  // different value.
  EXPECT_EQ(task.flags, 0x2403u);
  EXPECT_EQ(task.priority, 32u);
  EXPECT_EQ(task.maxRunTimeMilliseconds, 0u);
  EXPECT_EQ(task.idleMinutes, 0);
  ASSERT_EQ(task.triggers.size(), 1u);
  // The task holds exactly one trigger, the one WizardTrigger makes from the same choices and
  // time.
  EXPECT_EQ(task.triggers[0], WizardTrigger(choices, now));

  choices.otherAccount = true;
  choices.userName = "builder";
  choices.password = "pw";
  choices.confirmPassword = "pw";
  const ScheduledTask other = WizardTask("Backup", program, choices, now);
  EXPECT_EQ(other.taskName, "Velmo_Backup.job");
  EXPECT_EQ(other.parameters, "-a Backup");
  EXPECT_EQ(other.accountName, "builder");
  EXPECT_EQ(other.password, "pw");
  // With another account, the name and password go into the task and the flags change.
  EXPECT_EQ(other.flags, 0x0403u);
}

}  // namespace
}  // namespace tavrix
