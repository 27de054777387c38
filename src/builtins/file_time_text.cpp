/*
 * Parses a digit-only time text of 4 to 14 characters into FileTimeParts, fills absent trailing
 * fields with defaults, and rejects any date or time that cannot occur.
 */
#include "builtins/file_time_text.h"

namespace tavrix {
namespace {

constexpr size_t kYearDigits = 4;
constexpr size_t kFullLength = 14;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month is already known to be 1 to 12 here, because the caller's || tests the month before
  // calling this.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The number in up to `width` digits at `position`, or `fallback` when the text ends before.
int Field(std::string_view text, size_t position, size_t width, int fallback) {
  if (position >= text.size()) return fallback;
  int value = 0;
  // Reads at most `width` digits and stops at the end of the text, so "1999011" gives day 1 from
  // its single last digit.
  for (size_t i = position; i < text.size() && i < position + width; ++i) {
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

bool ParseFileTimeText(std::string_view text, FileTimeParts& time) {
  // Length and digits are checked first, so Field can treat every character as a digit.
  if (text.size() < kYearDigits || text.size() > kFullLength) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  FileTimeParts parsed;
  parsed.year = Field(text, 0, 4, 0);
  parsed.month = Field(text, 4, 2, 1);
  parsed.day = Field(text, 6, 2, 1);
  parsed.hour = Field(text, 8, 2, 0);
  parsed.minute = Field(text, 10, 2, 0);
  parsed.second = Field(text, 12, 2, 0);
  // The system's file times begin in 1601.
  if (parsed.year < 1601 || parsed.month < 1 || parsed.month > 12 || parsed.day < 1 ||
      parsed.day > DaysInMonth(parsed.year, parsed.month) || parsed.hour > 23 ||
      parsed.minute > 59 || parsed.second > 59) {
    return false;
  }
  time = parsed;
  return true;
}

}  // namespace tavrix
