/*
 * POSIX versions of the file helpers. '/' is the only path separator, and each helper wraps system
 * calls whose failure becomes false or an empty string. LastFileErrorText reads errno, so it must
 * be called right after the failing call.
 */
#include "platform/host_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tavrix {

const char kPathSeparator = '/';

bool IsPathSeparator(char c) { return c == '/'; }

std::string ExecutablePath() {
  std::vector<char> buffer(256);
  for (;;) {
    // readlink does not terminate its output. A result that fills the whole buffer may be cut
    // short, so the buffer doubles and the link is read again.
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<size_t>(length) < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

bool PathExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// The mode is narrowed by the process umask. Only the last component is created, so a missing
// parent makes the call fail.
bool CreateOneFolder(const std::string& path) { return mkdir(path.c_str(), 0777) == 0; }

bool ReplaceFileWith(const std::string& source, const std::string& target) {
  return std::rename(source.c_str(), target.c_str()) == 0;
}

bool RemoveFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

std::string LastFileErrorText() { return std::strerror(errno); }

// Paths match when both device and inode are equal, which also catches hard links and different
// spellings of one path.
bool SameFile(const std::string& first, const std::string& second) {
  struct stat firstInfo;
  struct stat secondInfo;
  return stat(first.c_str(), &firstInfo) == 0 && stat(second.c_str(), &secondInfo) == 0 &&
         firstInfo.st_dev == secondInfo.st_dev && firstInfo.st_ino == secondInfo.st_ino;
}

std::string CurrentDirectory() {
  std::vector<char> buffer(256);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

bool ChangeCurrentDirectory(const std::string& path) { return chdir(path.c_str()) == 0; }

}  // namespace tavrix
