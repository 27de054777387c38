/*
 * POSIX calls standing in for the Windows file operations. Attributes are derived from the mode
 * bits. Copies stream through a buffer, with a scope guard closing each descriptor. Moves and
 * renames map onto rename, link and unlink. Each call reports only success or failure.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace tavrix {
namespace {

// Closes a descriptor when the scope ends.
class Descriptor {
 public:
  explicit Descriptor(int value) : value_(value) {}
  ~Descriptor() {
    if (value_ >= 0) close(value_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return value_; }
  // Closes now and tells whether the close succeeded (a late write error shows here).
  bool Close() {
    // value_ is cleared before closing so the destructor does not close the descriptor a second
    // time.
    const int value = value_;
    value_ = -1;
    return close(value) == 0;
  }

 private:
  int value_;
};

// Copies until read reports end of file. write may take fewer bytes than asked, so the inner loop
// resends the rest; a read error or a write of zero bytes stops with false.
bool CopyBytes(int from, int to) {
  std::vector<char> buffer(65536);
  for (;;) {
    const ssize_t got = read(from, buffer.data(), buffer.size());
    if (got < 0) return false;
    if (got == 0) return true;
    for (ssize_t done = 0; done < got;) {
      const ssize_t wrote = write(to, buffer.data() + done, static_cast<size_t>(got - done));
      if (wrote <= 0) return false;
      done += wrote;
    }
  }
}

}  // namespace

// Folders are "directory", files "archive"; what its owner cannot write is read-only.
bool ReadAttributes(const std::string& path, uint32_t& attributes) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return false;
  // Only the owner's write bit counts: modes 0444 and 0555 are read-only, 0644 is not.
  const uint32_t readOnly = (info.st_mode & S_IWUSR) ? 0 : kAttributeReadOnly;
  attributes = readOnly | (S_ISDIR(info.st_mode) ? kAttributeDirectory : kAttributeArchive);
  return true;
}

// A folder has no size of its own: 0, as the system reports it.
// Only read-only can be stored, as the owner's write permission; "normal" asks for nothing.
bool WriteAttributes(const std::string& path, uint32_t attributes) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return false;
  // Read-only clears the write bit for owner, group and others, and anything else adds back only
  // the owner's. Example: 0664 made read-only becomes 0444, and made writable again becomes 0644.
  const mode_t mode = (attributes & kAttributeReadOnly)
                           ? info.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)
                           : info.st_mode | S_IWUSR;
  if (chmod(path.c_str(), mode & 07777) != 0) return false;
  uint32_t stored = 0;
  // The result is checked by reading it back, so asking for hidden, system or another unstorable
  // bit fails. Example: 0x21 (read-only, archive) on a file matches its stored 0x21.
  const uint32_t wanted = attributes & ~(kAttributeNormal | kAttributeDirectory);
  return ReadAttributes(path, stored) && (stored & ~kAttributeDirectory) == wanted;
}

bool ReadFileSize(const std::string& path, uint64_t& size) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return false;
  size = S_ISDIR(info.st_mode) ? 0 : static_cast<uint64_t>(info.st_size);
  return true;
}

bool DeleteOneFile(const std::string& path) { return unlink(path.c_str()) == 0; }

bool CopyNewFile(const std::string& source, const std::string& destination) {
  Descriptor from(open(source.c_str(), O_RDONLY));
  struct stat info;
  if (from.get() < 0 || fstat(from.get(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  // O_EXCL makes the open fail when the destination exists. The source's permission bits are
  // carried over.
  Descriptor to(open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL, info.st_mode & 0777));
  if (to.get() < 0) return false;
  // The explicit close is part of success; any failure unlinks the partly written destination.
  if (CopyBytes(from.get(), to.get()) && to.Close()) return true;
  unlink(destination.c_str());
  return false;
}

bool MoveReplacing(const std::string& source, const std::string& destination) {
  return std::rename(source.c_str(), destination.c_str()) == 0;
}

// A hard link fails when the destination exists, which a plain rename would overwrite.
bool RenameNew(const std::string& source, const std::string& destination) {
  // After the link both names refer to one file. If the source cannot be unlinked, the new name is
  // removed again so only the source remains.
  if (link(source.c_str(), destination.c_str()) != 0) return false;
  if (unlink(source.c_str()) == 0) return true;
  unlink(destination.c_str());
  return false;
}

bool OnSameVolume(const std::string& a, const std::string& b) {
  struct stat infoA;
  struct stat infoB;
  return stat(a.c_str(), &infoA) == 0 && stat(b.c_str(), &infoB) == 0 &&
         infoA.st_dev == infoB.st_dev;
}

bool CreateFolder(const std::string& path, bool& notFound) {
  // notFound is written only on failure, so callers must initialise it.
  if (mkdir(path.c_str(), 0777) == 0) return true;
  notFound = errno == ENOENT;
  return false;
}

bool RemoveEmptyFolder(const std::string& path) { return rmdir(path.c_str()) == 0; }

bool RemoveFolderTree(const std::string& path) {
  std::error_code error;
  // A path that is not a folder, or cannot be examined, is refused, so a plain file is never
  // removed here.
  if (!std::filesystem::is_directory(path, error)) return false;
  std::filesystem::remove_all(path, error);
  return !error;
}

bool CopyFolderContents(const std::string& source, const std::string& destination) {
  std::error_code error;
  // Each top-level entry is copied recursively under its own name. If the source cannot be opened,
  // the loop is empty and the final check returns false.
  for (const auto& entry : std::filesystem::directory_iterator(source, error)) {
    const std::filesystem::path target =
        std::filesystem::path(destination) / entry.path().filename();
    std::filesystem::copy(entry.path(), target,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing,
                          error);
    if (error) return false;
  }
  return !error;
}

bool MoveFolder(const std::string& source, const std::string& destination) {
  struct stat info;
  if (stat(destination.c_str(), &info) == 0) return false;  // rename would merge or replace
  return std::rename(source.c_str(), destination.c_str()) == 0;
}

bool ChangeCurrentFolder(const std::string& path) { return chdir(path.c_str()) == 0; }

}  // namespace tavrix
