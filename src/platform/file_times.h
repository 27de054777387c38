#pragma once
// A file's times in local time. Each build links exactly one implementation:
// win32/file_times.cpp (GetFileTime and SetFileTime with the system's local-time conversions)
// or posix/file_times.cpp (stat and utimensat; the native build cannot set a creation time).

#include <string>

namespace tavrix {

struct FileTimeParts {
  int year = 0;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

enum class FileTimeKind { Modified = 0, Created = 1, Accessed = 2 };

// False when the file (or folder) cannot be opened or its time read.
bool ReadFileTime(const std::string& path, FileTimeKind kind, FileTimeParts& time);

// False when the time is not a valid one or could not be set.
bool WriteFileTime(const std::string& path, FileTimeKind kind, const FileTimeParts& time);

FileTimeParts CurrentLocalTime();

}  // namespace tavrix
