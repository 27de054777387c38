/*
 * Turns task times and triggers into the texts the task dialog shows. Format fills a 128-byte
 * buffer with snprintf and returns it. NameList, DayNumbers, MonthPart and Every build the phrases
 * that DescribeTrigger joins for each trigger type. RunTimeText uses DayOfWeek both to reject
 * dates that do not exist and to name the day. NextRunText recognises start-up and logon tasks by
 * comparing a description with the very strings DescribeTrigger returns for those triggers.
 */
#include "scheduler/task_texts.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <string_view>

#include "platform/ansi_text.h"

namespace tavrix {
namespace {

// Index 0 is Sunday, matching DayOfWeek's encoding and the day-of-week bits, where bit 0 is
// Sunday.
constexpr std::array<std::string_view, 7> kDayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kShortDayNames = {"Sun", "Mon", "Tue", "Wed",
                                                            "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 12> kShortMonthNames = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 5> kWeekNames = {"first", "second", "third", "fourth",
                                                        "last"};

std::string Format(const char* format, auto... values) {
  char text[128];
  // Output longer than 127 characters is cut short by snprintf, which still ends the text with a
  // null.
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// The names of the set bits of `bits` from `names`, bit 0 first, joined by ", ".
template <std::size_t N>
std::string NameList(uint32_t bits, const std::array<std::string_view, N>& names) {
  // For example, bits 0x22 with the short day names give "Mon, Fri".
  std::string list;
  for (std::size_t i = 0; i < N; ++i) {
    if ((bits & (1u << i)) == 0) continue;
    if (!list.empty()) list += ", ";
    list += names[i];
  }
  return list;
}

// Bit d-1 stands for day d, so 0x5 gives "1, 3". Bits above day 31 are ignored.
std::string DayNumbers(uint32_t days) {
  std::string list;
  for (int day = 1; day <= 31; ++day) {
    if ((days & (1u << (day - 1))) == 0) continue;
    if (!list.empty()) list += ", ";
    list += std::to_string(day);
  }
  return list;
}

std::string MonthPart(uint16_t months) {
  // Extra bits beyond kAllMonths do not stop the "every month" wording. Otherwise the months are
  // listed, so 0x801 gives "Jan, Dec".
  if ((months & kAllMonths) == kAllMonths) return "every month";
  return NameList(months, kShortMonthNames);
}

std::string Every(uint32_t count, const char* unit) {
  // A count of 0 or 1 reads "every day"; a count of 3 reads "every 3 days".
  if (count <= 1) return std::string("every ") + unit;
  return "every " + std::to_string(count) + " " + unit + "s";
}

}  // namespace

int DayOfWeek(int year, int month, int day) {
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // Rejecting a date that does not exist here is what lets callers index the name tables safely.
  if (!date.ok()) return -1;
  return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(date)).c_encoding());
}

std::string RunTimeText(const TaskTime& time) {
  const int weekday = DayOfWeek(time.year, time.month, time.day);
  // A valid date guarantees that the month is 1–12 and the weekday 0–6, which keeps both table
  // lookups below in range.
  if (time.year == 0 || weekday < 0) return "Never";
  const std::string_view dayName = kDayNames[weekday];
  const std::string_view monthName = kMonthNames[time.month - 1];
  // The names are string_views, so each is printed with an explicit length through %.*s.
  return Format("%.*s, %.*s %02u, %04u  %02u:%02u:%02u", static_cast<int>(dayName.size()),
                dayName.data(), static_cast<int>(monthName.size()), monthName.data(),
                static_cast<unsigned>(time.day), static_cast<unsigned>(time.year),
                static_cast<unsigned>(time.hour), static_cast<unsigned>(time.minute),
                static_cast<unsigned>(time.second));
}

std::string NextRunText(const TaskTime& next, const std::string& description) {
  // Matched ignoring case against DescribeTrigger's start-up and logon texts; any other
  // description falls back to the clock time.
  if (AnsiEqualIgnoringCase(description, kStartupDescription)) return "Next startup";
  if (AnsiEqualIgnoringCase(description, kLogonDescription)) return "Next logon";
  return RunTimeText(next);
}

std::string DescribeTrigger(const TaskTrigger& trigger) {
  const std::string at = Format("At %02u:%02u", static_cast<unsigned>(trigger.startHour),
                                static_cast<unsigned>(trigger.startMinute));
  // Dates are written month/day/year.
  const std::string starting =
      Format(", starting %u/%u/%u", static_cast<unsigned>(trigger.beginMonth),
             static_cast<unsigned>(trigger.beginDay), static_cast<unsigned>(trigger.beginYear));
  switch (trigger.type) {
    case TriggerType::Once:
      return at + Format(" on %u/%u/%u", static_cast<unsigned>(trigger.beginMonth),
                         static_cast<unsigned>(trigger.beginDay),
                         static_cast<unsigned>(trigger.beginYear));
    case TriggerType::Daily:
      return at + " " + Every(trigger.daysInterval, "day") + starting;
    case TriggerType::Weekly:
      // Produces text such as "At 09:30 every Mon, Wed of every 2 weeks, starting …".
      return at + " every " + NameList(trigger.daysOfTheWeek, kShortDayNames) + " of " +
             Every(trigger.weeksInterval, "week") + starting;
    case TriggerType::MonthlyDate:
      return at + " on day " + DayNumbers(trigger.days) + " of " + MonthPart(trigger.months) +
             starting;
    case TriggerType::MonthlyDayOfWeek: {
      // A week number outside 1–5 is shown as "last".
      const std::size_t week = trigger.whichWeek >= 1 && trigger.whichWeek <= kWeekNames.size()
                                   ? trigger.whichWeek - 1u
                                   : kWeekNames.size() - 1;
      return at + " on the " + std::string(kWeekNames[week]) + " " +
             NameList(trigger.daysOfTheWeek, kShortDayNames) + " of " +
             MonthPart(trigger.months) + starting;
    }
    case TriggerType::OnIdle:
      return "Run when the computer is idle";
    case TriggerType::AtSystemStart:
      return kStartupDescription;
    case TriggerType::AtLogon:
      return kLogonDescription;
  }
  // Reached only for a type value outside the listed cases, which gives an empty text.
  return {};
}

}  // namespace tavrix
