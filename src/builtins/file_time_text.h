#pragma once
// The time text that FILESETTIME takes: a four-digit year, then two digits each for month, day,
// hour, minute and second, in local time. Any trailing part may be left out: month and day
// then count as 1, the others as 0.

#include <string_view>

#include "platform/file_times.h"

namespace tavrix {

// False for fewer than four characters, anything but digits, or a date or time that does not
// exist (a 13th month, 30 February, a 61st second).
bool ParseFileTimeText(std::string_view text, FileTimeParts& time);

}  // namespace tavrix
