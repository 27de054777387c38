#pragma once
// One trigger of a scheduled task: when the task scheduler starts it. The fields follow the
// task scheduler's own 48-byte trigger record, which TriggerRecord lays out byte for byte.

#include <array>
#include <cstdint>

namespace tavrix {

enum class TriggerType : uint32_t {
  Once = 0,
  Daily = 1,
  Weekly = 2,
  MonthlyDate = 3,
  MonthlyDayOfWeek = 4,
  OnIdle = 5,
  AtSystemStart = 6,
  AtLogon = 7,
};

// Days of the week as the trigger record counts them.
inline constexpr uint16_t kSundayBit = 0x01;
inline constexpr uint16_t kMondayBit = 0x02;
inline constexpr uint16_t kTuesdayBit = 0x04;
inline constexpr uint16_t kWednesdayBit = 0x08;
inline constexpr uint16_t kThursdayBit = 0x10;
inline constexpr uint16_t kFridayBit = 0x20;
inline constexpr uint16_t kSaturdayBit = 0x40;
// Months: January 0x001 through December 0x800.
inline constexpr uint16_t kAllMonths = 0x0FFF;
// Week numbers of a monthly trigger by week: first 1 to fourth 4, last 5.
inline constexpr uint16_t kLastWeek = 5;

inline constexpr std::size_t kTriggerRecordSize = 48;
using TriggerRecordBytes = std::array<uint8_t, kTriggerRecordSize>;

struct TaskTrigger {
  uint16_t beginYear = 0;
  uint16_t beginMonth = 0;
  uint16_t beginDay = 0;
  uint16_t endYear = 0;
  uint16_t endMonth = 0;
  uint16_t endDay = 0;
  uint16_t startHour = 0;
  uint16_t startMinute = 0;
  uint32_t minutesDuration = 0;
  uint32_t minutesInterval = 0;
  uint32_t flags = 0;
  TriggerType type = TriggerType::Once;
  // The part that depends on the type; the record holds only the fields of its type.
  uint16_t daysInterval = 0;   // Daily
  uint16_t weeksInterval = 0;  // Weekly
  uint16_t daysOfTheWeek = 0;  // Weekly, MonthlyDayOfWeek
  uint32_t days = 0;           // MonthlyDate: bit 0 for day 1 ... bit 30 for day 31
  uint16_t whichWeek = 0;      // MonthlyDayOfWeek
  uint16_t months = 0;         // MonthlyDate, MonthlyDayOfWeek
  uint16_t randomMinutesInterval = 0;

  bool operator==(const TaskTrigger&) const = default;
};

// The 48-byte record the task scheduler takes, little-endian, its size field 48.
TriggerRecordBytes TriggerRecord(const TaskTrigger& trigger);
// The trigger a record holds; the type-specific fields of other types stay 0.
TaskTrigger TriggerFromRecord(const TriggerRecordBytes& record);

}  // namespace tavrix
