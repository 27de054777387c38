/*
 * Reads and writes one of a file's or folder's three timestamps as local calendar parts, and gives
 * the current local time in those same parts. A read fetches all three times, closes the handle,
 * then converts the chosen one from UTC to local to calendar fields; a write runs that chain
 * backwards before opening the path. A failed read leaves the caller's parts untouched.
 */
#include "platform/file_times.h"

#include <windows.h>

namespace tavrix {
namespace {

// Opens the file or folder for its attributes alone, leaving it free for others.
HANDLE OpenForTimes(const std::string& path, DWORD access) {
  // FILE_FLAG_BACKUP_SEMANTICS is what lets a folder be opened here as well as a file.
  return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

FileTimeParts FromSystemTime(const SYSTEMTIME& system) {
  return {system.wYear, system.wMonth, system.wDay, system.wHour, system.wMinute, system.wSecond};
}

}  // namespace

bool ReadFileTime(const std::string& path, FileTimeKind kind, FileTimeParts& time) {
  HANDLE file = OpenForTimes(path, FILE_READ_ATTRIBUTES);
  if (file == INVALID_HANDLE_VALUE) return false;
  FILETIME times[3];
  // The slots are filled so that FileTimeKind's value indexes them: 0 last write, 1 creation, 2
  // last access; the lookup below depends on that order.
  const bool read = GetFileTime(file, &times[1], &times[2], &times[0]) != 0;
  CloseHandle(file);
  FILETIME local;
  SYSTEMTIME system;
  if (!read || !FileTimeToLocalFileTime(&times[static_cast<int>(kind)], &local) ||
      !FileTimeToSystemTime(&local, &system)) {
    return false;
  }
  time = FromSystemTime(system);
  return true;
}

bool WriteFileTime(const std::string& path, FileTimeKind kind, const FileTimeParts& time) {
  SYSTEMTIME system{};
  system.wYear = static_cast<WORD>(time.year);
  system.wMonth = static_cast<WORD>(time.month);
  system.wDay = static_cast<WORD>(time.day);
  system.wHour = static_cast<WORD>(time.hour);
  system.wMinute = static_cast<WORD>(time.minute);
  system.wSecond = static_cast<WORD>(time.second);
  FILETIME local;
  FILETIME universal;
  // The parts are taken as local time; a field out of range, such as month 13, makes the
  // conversion fail and the file is never opened.
  if (!SystemTimeToFileTime(&system, &local) || !LocalFileTimeToFileTime(&local, &universal)) {
    return false;
  }
  HANDLE file = OpenForTimes(path, FILE_WRITE_ATTRIBUTES);
  if (file == INVALID_HANDLE_VALUE) return false;
  // Null pointers leave the other two timestamps as they are, so only the chosen kind changes.
  const bool written =
      SetFileTime(file, kind == FileTimeKind::Created ? &universal : nullptr,
                  kind == FileTimeKind::Accessed ? &universal : nullptr,
                  kind == FileTimeKind::Modified ? &universal : nullptr) != 0;
  CloseHandle(file);
  return written;
}

FileTimeParts CurrentLocalTime() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return FromSystemTime(now);
}

}  // namespace tavrix
