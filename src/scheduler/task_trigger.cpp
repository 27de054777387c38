/*
 * Converts a TaskTrigger to and from the 48-byte little-endian trigger record at fixed offsets.
 * TriggerRecord zero-fills the record and writes the size field and the shared date, time,
 * duration, interval and flag fields. It then writes only the type-specific fields of the
 * trigger's type, and the random-minutes field last. TriggerFromRecord reads the same offsets back
 * and ignores the size field. Every value goes through the Put/Get helpers, which fix the byte
 * order byte by byte.
 */
#include "scheduler/task_trigger.h"

namespace tavrix {
namespace {

// Offsets in the record.
constexpr std::size_t kSizeField = 0;
// The size field at 0 is written as 16 bits, so bytes 2 and 3 are never written and stay zero.
constexpr std::size_t kBeginYear = 4;
constexpr std::size_t kBeginMonth = 6;
constexpr std::size_t kBeginDay = 8;
constexpr std::size_t kEndYear = 10;
constexpr std::size_t kEndMonth = 12;
constexpr std::size_t kEndDay = 14;
constexpr std::size_t kStartHour = 16;
constexpr std::size_t kStartMinute = 18;
constexpr std::size_t kMinutesDuration = 20;
constexpr std::size_t kMinutesInterval = 24;
constexpr std::size_t kFlags = 28;
constexpr std::size_t kType = 32;
// The type-specific part starts at 36 and takes 8 bytes.
constexpr std::size_t kTypePart = 36;
// The type part ends at byte 44, so bytes 44 and 45 are never written and stay zero from
// TriggerRecord's initialiser.
constexpr std::size_t kRandomMinutes = 46;

// Writes the low byte first: 0x1234 at offset 4 puts 0x34 in byte 4 and 0x12 in byte 5.
void Put16(TriggerRecordBytes& record, std::size_t at, uint16_t value) {
  record[at] = static_cast<uint8_t>(value);
  record[at + 1] = static_cast<uint8_t>(value >> 8);
}

// Two Put16 calls, low half first: 0x00012345 becomes the bytes 45 23 01 00.
void Put32(TriggerRecordBytes& record, std::size_t at, uint32_t value) {
  Put16(record, at, static_cast<uint16_t>(value));
  Put16(record, at + 2, static_cast<uint16_t>(value >> 16));
}

uint16_t Get16(const TriggerRecordBytes& record, std::size_t at) {
  // The bytes are promoted to int before the shift, so the high byte survives: the bytes 34 12
  // read back as 0x1234.
  return static_cast<uint16_t>(record[at] | (record[at + 1] << 8));
}

uint32_t Get32(const TriggerRecordBytes& record, std::size_t at) {
  return Get16(record, at) | (static_cast<uint32_t>(Get16(record, at + 2)) << 16);
}

}  // namespace

TriggerRecordBytes TriggerRecord(const TaskTrigger& trigger) {
  // Zero-initialised so the gaps, and the type part of types that write none of it, read as 0.
  TriggerRecordBytes record = {};
  Put16(record, kSizeField, static_cast<uint16_t>(kTriggerRecordSize));
  Put16(record, kBeginYear, trigger.beginYear);
  Put16(record, kBeginMonth, trigger.beginMonth);
  Put16(record, kBeginDay, trigger.beginDay);
  Put16(record, kEndYear, trigger.endYear);
  Put16(record, kEndMonth, trigger.endMonth);
  Put16(record, kEndDay, trigger.endDay);
  Put16(record, kStartHour, trigger.startHour);
  Put16(record, kStartMinute, trigger.startMinute);
  Put32(record, kMinutesDuration, trigger.minutesDuration);
  Put32(record, kMinutesInterval, trigger.minutesInterval);
  Put32(record, kFlags, trigger.flags);
  Put32(record, kType, static_cast<uint32_t>(trigger.type));
  // Once, OnIdle, AtSystemStart and AtLogon fall to default and leave the type part zero. Fields
  // that belong to other types are not written, even when set in the struct.
  switch (trigger.type) {
    case TriggerType::Daily:
      Put16(record, kTypePart, trigger.daysInterval);
      break;
    case TriggerType::Weekly:
      Put16(record, kTypePart, trigger.weeksInterval);
      Put16(record, kTypePart + 2, trigger.daysOfTheWeek);
      break;
    case TriggerType::MonthlyDate:
      Put32(record, kTypePart, trigger.days);
      Put16(record, kTypePart + 4, trigger.months);
      break;
    case TriggerType::MonthlyDayOfWeek:
      Put16(record, kTypePart, trigger.whichWeek);
      Put16(record, kTypePart + 2, trigger.daysOfTheWeek);
      Put16(record, kTypePart + 4, trigger.months);
      break;
    default:
      break;
  }
  Put16(record, kRandomMinutes, trigger.randomMinutesInterval);
  return record;
}

// The size field at offset 0 is not checked, so a record with another size value still decodes.
TaskTrigger TriggerFromRecord(const TriggerRecordBytes& record) {
  TaskTrigger trigger;
  trigger.beginYear = Get16(record, kBeginYear);
  trigger.beginMonth = Get16(record, kBeginMonth);
  trigger.beginDay = Get16(record, kBeginDay);
  trigger.endYear = Get16(record, kEndYear);
  trigger.endMonth = Get16(record, kEndMonth);
  trigger.endDay = Get16(record, kEndDay);
  trigger.startHour = Get16(record, kStartHour);
  trigger.startMinute = Get16(record, kStartMinute);
  trigger.minutesDuration = Get32(record, kMinutesDuration);
  trigger.minutesInterval = Get32(record, kMinutesInterval);
  trigger.flags = Get32(record, kFlags);
  // A value outside the enum still becomes a TriggerType and lands in default, which leaves the
  // type-specific fields 0.
  trigger.type = static_cast<TriggerType>(Get32(record, kType));
  switch (trigger.type) {
    case TriggerType::Daily:
      trigger.daysInterval = Get16(record, kTypePart);
      break;
    case TriggerType::Weekly:
      trigger.weeksInterval = Get16(record, kTypePart);
      trigger.daysOfTheWeek = Get16(record, kTypePart + 2);
      break;
    case TriggerType::MonthlyDate:
      trigger.days = Get32(record, kTypePart);
      trigger.months = Get16(record, kTypePart + 4);
      break;
    case TriggerType::MonthlyDayOfWeek:
      trigger.whichWeek = Get16(record, kTypePart);
      trigger.daysOfTheWeek = Get16(record, kTypePart + 2);
      trigger.months = Get16(record, kTypePart + 4);
      break;
    default:
      break;
  }
  trigger.randomMinutesInterval = Get16(record, kRandomMinutes);
  return trigger;
}

}  // namespace tavrix
