/*
 * Win32 file helpers for the rest of the program. Path queries grow a buffer until the system's
 * answer fits. Operations report the API's success as a bool and leave the reason in the thread's
 * last error, which LastFileErrorText turns into text. Two paths count as the same file when the
 * volume and file index behind them match.
 */
#include "platform/host_files.h"

#include <windows.h>

#include <vector>

#include "platform/win32/kernel_handle.h"
#include "platform/win32/system_error_text.h"

namespace tavrix {

const char kPathSeparator = '\\';

// Both slash kinds are accepted because Windows takes either, while kPathSeparator is what paths
// are built with.
bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

std::string ExecutablePath() {
  std::vector<char> buffer(MAX_PATH);
  for (;;) {
    DWORD length = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // A truncated name is answered with the full buffer size, so a length equal to the size means
    // the buffer is doubled and the call retried. Example: 260 becomes 520.
    if (length == 0) return {};
    if (length < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

bool PathExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool CreateOneFolder(const std::string& path) {
  return CreateDirectoryA(path.c_str(), nullptr) != 0;
}

// Overwrites an existing target, and write-through returns only after the move has been flushed to
// disk.
bool ReplaceFileWith(const std::string& source, const std::string& target) {
  return MoveFileExA(source.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool RemoveFile(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }

// Must run before any other API call resets the thread's last error.
std::string LastFileErrorText() { return SystemErrorText(GetLastError()); }

namespace {

// The volume and index that identify a file, however its path is spelt.
bool FileIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
  // Zero access asks for no rights, only enough to read the file's identity; backup semantics let
  // folders be compared too.
  const KernelHandle file(CreateFileA(path.c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return file && GetFileInformationByHandle(file.get(), &info) != 0;
}

}  // namespace

bool SameFile(const std::string& first, const std::string& second) {
  BY_HANDLE_FILE_INFORMATION firstInfo;
  BY_HANDLE_FILE_INFORMATION secondInfo;
  // Two spellings of one path, or two hard links to one file, compare equal; a path that cannot be
  // opened makes the answer false.
  return FileIdentity(first, firstInfo) && FileIdentity(second, secondInfo) &&
         firstInfo.dwVolumeSerialNumber == secondInfo.dwVolumeSerialNumber &&
         firstInfo.nFileIndexHigh == secondInfo.nFileIndexHigh &&
         firstInfo.nFileIndexLow == secondInfo.nFileIndexLow;
}

std::string CurrentDirectory() {
  std::vector<char> buffer(MAX_PATH);
  for (;;) {
    DWORD length = GetCurrentDirectoryA(static_cast<DWORD>(buffer.size()), buffer.data());
    if (length == 0) return {};
    // A buffer too small gives the size needed, terminating null included.
    if (length < buffer.size()) return std::string(buffer.data(), length);
    // Grows to the size the system asked for, terminator included, and asks again.
    buffer.resize(length);
  }
}

bool ChangeCurrentDirectory(const std::string& path) {
  return SetCurrentDirectoryA(path.c_str()) != 0;
}

}  // namespace tavrix
