/*
 * File times in local time through statx and utimensat. Reading converts the whole seconds of one
 * stamp with localtime_r. Writing turns the parts back into seconds with mktime. Fractions of a
 * second are dropped both ways.
 */
#include "platform/file_times.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

namespace tavrix {
namespace {

FileTimeParts FromSeconds(time_t seconds) {
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace

bool ReadFileTime(const std::string& path, FileTimeKind kind, FileTimeParts& time) {
  struct statx info;
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_MTIME | STATX_ATIME | STATX_BTIME, &info) != 0) {
    return false;
  }
  switch (kind) {
    case FileTimeKind::Modified: time = FromSeconds(info.stx_mtime.tv_sec); return true;
    case FileTimeKind::Accessed: time = FromSeconds(info.stx_atime.tv_sec); return true;
    case FileTimeKind::Created:
      // Some file systems record no birth time, and statx then leaves BTIME out of the mask.
      if ((info.stx_mask & STATX_BTIME) == 0) return false;
      time = FromSeconds(info.stx_btime.tv_sec);
      return true;
  }
  return false;
}

bool WriteFileTime(const std::string& path, FileTimeKind kind, const FileTimeParts& time) {
  if (kind == FileTimeKind::Created) return false;  // no POSIX call sets a birth time
  std::tm parts{};
  parts.tm_year = time.year - 1900;
  parts.tm_mon = time.month - 1;
  parts.tm_mday = time.day;
  parts.tm_hour = time.hour;
  parts.tm_min = time.minute;
  parts.tm_sec = time.second;
  parts.tm_isdst = -1;  // as the local rules say for that date
  // mktime normalises out-of-range parts, so month 13 becomes January of the next year. Only a
  // time it cannot represent gives -1.
  const time_t seconds = std::mktime(&parts);
  if (seconds == static_cast<time_t>(-1)) return false;
  struct timespec times[2];
  // Index 0 is the access time and 1 the modification time; UTIME_OMIT leaves the stamp not chosen
  // unchanged.
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_nsec = UTIME_OMIT;
  struct timespec& chosen = times[kind == FileTimeKind::Accessed ? 0 : 1];
  chosen.tv_sec = seconds;
  chosen.tv_nsec = 0;
  return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

// The current moment, converted like a file's stamp.
FileTimeParts CurrentLocalTime() { return FromSeconds(std::time(nullptr)); }

}  // namespace tavrix
