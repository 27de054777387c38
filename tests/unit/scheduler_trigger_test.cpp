// The wizard's choices as the task scheduler's 48-byte trigger records, for every kind.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "scheduler/schedule_wizard.h"
#include "scheduler/task_trigger.h"

namespace tavrix {
namespace {

// Hex digits of a record; blanks between fields are ignored.
TriggerRecordBytes Bytes(const std::string& hex) {
  std::string digits;
  for (char c : hex) {
    if (!std::isspace(static_cast<unsigned char>(c))) digits += c;
  }
  // EXPECT_EQ rather than ASSERT_EQ: a record string of the wrong length is reported, yet it is
  // still converted, so the comparison in the test can show which bytes differ.
  EXPECT_EQ(digits.size(), 2 * kTriggerRecordSize) << hex;
  TriggerRecordBytes bytes = {};
  // The bound 2 * i + 1 < digits.size() stops substr from reading past the end. A short string
  // leaves its remaining bytes zero, a lone trailing digit is dropped, and digits beyond the
  // record size are ignored.
  for (std::size_t i = 0; i < bytes.size() && 2 * i + 1 < digits.size(); ++i) {
    // Each pair of digits is read as one base-16 byte. std::stoi throws std::invalid_argument if a
    // pair starts with no hex digit.
    bytes[i] = static_cast<uint8_t>(std::stoi(digits.substr(2 * i, 2), nullptr, 16));
  }
  return bytes;
}

// The wizard opened on Saturday, 12 December 2026 at 08:15; the pages' start time 09:30 and,
// where a page has one, the start date Tuesday, 5 January 2027.
const TaskTime kNow{2026, 12, 12, 8, 15, 0};

// Every case starts from these page values and changes only what it tests. In the expected
// records, the daily and once cases share one begin-date field, and the weekly, monthly, startup
// and logon cases share another.
WizardChoices Choices(ScheduleKind kind) {
  WizardChoices choices;
  choices.kind = kind;
  choices.startHour = 9;
  choices.startMinute = 30;
  choices.startYear = 2027;
  choices.startMonth = 1;
  choices.startDay = 5;
  return choices;
}

// name is printed when a case fails. record holds hex digits laid out field by field as the
// comment below describes.
struct TriggerCase {
  const char* name;
  WizardChoices choices;
  // size reserved | begin y m d | end y m d | start h m | duration interval flags | type |
  // type part (8 bytes) | reserved random
  const char* record;
};

// The order of the calls matters. The one `choices` variable is changed between cases, so the "400
// days" and "Every" cases start from the every-3-days choices, and the last-Sunday case keeps the
// WeekAndDay mode set for the third Friday.
std::vector<TriggerCase> Cases() {
  std::vector<TriggerCase> cases;
  // choices is taken by value, so the move empties only the lambda's copy, never the caller's
  // variable.
  auto add = [&](const char* name, WizardChoices choices, const char* record) {
    cases.push_back({name, std::move(choices), record});
  };
  add("daily", Choices(ScheduleKind::Daily),
      "3000 0000 eb07 0100 0500 0000 0000 0000 0900 1e00 00000000 00000000 00000000 01000000 "
      "0100 0000 0000 0000 0000 0000");
  WizardChoices choices = Choices(ScheduleKind::Daily);
  choices.dailyMode = DailyMode::Weekdays;
  add("weekdays are a weekly trigger, Monday to Friday every week", choices,
      "3000 0000 eb07 0100 0500 0000 0000 0000 0900 1e00 00000000 00000000 00000000 02000000 "
      "0100 3e00 0000 0000 0000 0000");
  choices = Choices(ScheduleKind::Daily);
  choices.dailyMode = DailyMode::EveryNDays;
  choices.daysInterval = "3";
  add("every 3 days", choices,
      "3000 0000 eb07 0100 0500 0000 0000 0000 0900 1e00 00000000 00000000 00000000 01000000 "
      "0300 0000 0000 0000 0000 0000");
  // "400 days" tests both reading the leading integer and keeping it in range. Its record differs
  // from the every-3-days one only in the interval field.
  choices.daysInterval = "400 days";
  add("every n days within 1 to 365", choices,
      "3000 0000 eb07 0100 0500 0000 0000 0000 0900 1e00 00000000 00000000 00000000 01000000 "
      "6d01 0000 0000 0000 0000 0000");
  choices.daysInterval = "7";
  choices.dailyMode = DailyMode::EveryDay;
  // The daysInterval of 7 is still set, yet the expected record is the same as the plain daily
  // one, so the interval is read only in EveryNDays mode.
  add("the number of days only counts with Every", choices,
      "3000 0000 eb07 0100 0500 0000 0000 0000 0900 1e00 00000000 00000000 00000000 01000000 "
      "0100 0000 0000 0000 0000 0000");
  choices = Choices(ScheduleKind::Weekly);
  choices.weeksInterval = "2";
  // Index 0 is Monday and index 6 is Sunday.
  choices.weekdays = {true, false, true, false, false, false, true};  // Mon, Wed, Sun
  add("weekly begins today", choices,
      "3000 0000 ea07 0c00 0c00 0000 0000 0000 0900 1e00 00000000 00000000 00000000 02000000 "
      "0200 0b00 0000 0000 0000 0000");
  choices = Choices(ScheduleKind::Monthly);
  choices.dayOfMonth = "3";
  // Index 0 is January and index 11 is December.
  choices.months = {true, false, false, false, false, false,
                    false, false, false, false, false, true};
  add("monthly on day 3 of January and December", choices,
      "3000 0000 ea07 0c00 0c00 0000 0000 0000 0900 1e00 00000000 00000000 00000000 03000000 "
      "0400 0000 0108 0000 0000 0000");
  choices = Choices(ScheduleKind::Monthly);
  choices.dayOfMonth = "31";
  // months is left at its default, which the wizard tests show has every month checked.
  add("monthly on day 31 is bit 30", choices,
      "3000 0000 ea07 0c00 0c00 0000 0000 0000 0900 1e00 00000000 00000000 00000000 03000000 "
      "0000 0040 ff0f 0000 0000 0000");
  choices = Choices(ScheduleKind::Monthly);
  choices.monthlyMode = MonthlyMode::WeekAndDay;
  // whichWeek and weekday count from zero, so 2 and 4 give the third Friday. In the next case, 4
  // and 6 give the last Sunday.
  choices.whichWeek = 2;
  choices.weekday = 4;
  add("monthly on the third Friday", choices,
      "3000 0000 ea07 0c00 0c00 0000 0000 0000 0900 1e00 00000000 00000000 00000000 04000000 "
      "0300 2000 ff0f 0000 0000 0000");
  choices.whichWeek = 4;
  choices.weekday = 6;
  add("monthly on the last Sunday", choices,
      "3000 0000 ea07 0c00 0c00 0000 0000 0000 0900 1e00 00000000 00000000 00000000 04000000 "
      "0500 0100 ff0f 0000 0000 0000");
  add("one time only", Choices(ScheduleKind::Once),
      "3000 0000 eb07 0100 0500 0000 0000 0000 0900 1e00 00000000 00000000 00000000 00000000 "
      "0000 0000 0000 0000 0000 0000");
  add("when my computer starts: now", Choices(ScheduleKind::AtStartup),
      "3000 0000 ea07 0c00 0c00 0000 0000 0000 0800 0f00 00000000 00000000 00000000 06000000 "
      "0000 0000 0000 0000 0000 0000");
  add("when I log on: now", Choices(ScheduleKind::AtLogon),
      "3000 0000 ea07 0c00 0c00 0000 0000 0000 0800 0f00 00000000 00000000 00000000 07000000 "
      "0000 0000 0000 0000 0000 0000");
  return cases;
}

// Each case is checked twice: once against its exact bytes, and once by a round trip that needs
// full TaskTrigger equality. WizardTrigger must therefore set no field that the record of its type
// leaves out.
TEST(SchedulerTrigger, EveryKindMakesItsRecordAndReadsBackTheSame) {
  for (const TriggerCase& c : Cases()) {
    const TaskTrigger trigger = WizardTrigger(c.choices, kNow);
    EXPECT_EQ(TriggerRecord(trigger), Bytes(c.record)) << c.name;
    EXPECT_EQ(TriggerFromRecord(TriggerRecord(trigger)), trigger) << c.name;
  }
}

// A field that does not belong to the trigger's type is lost, either when the record is written or
// when it is read, so months comes back as zero.
TEST(SchedulerTrigger, ARecordKeepsOnlyTheFieldsOfItsType) {
  TaskTrigger trigger;
  trigger.type = TriggerType::Daily;
  trigger.daysInterval = 2;
  trigger.months = kAllMonths;  // not part of a daily trigger
  const TaskTrigger read = TriggerFromRecord(TriggerRecord(trigger));
  EXPECT_EQ(read.daysInterval, 2);
  EXPECT_EQ(read.months, 0);
}

}  // namespace
}  // namespace tavrix
