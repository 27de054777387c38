#pragma once
// The files and file searches that scripts hold open by handle: 64 slots, a handle being the
// slot's index. The table lives as long as the built-ins' state, so handles outlast a single run.

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/file_search.h"

namespace tavrix {

enum class FileOpenMode : int32_t { Read = 0, Append = 1, Write = 2 };

class FileHandleTable {
 public:
  static constexpr int32_t kSlotCount = 64;

  struct Slot {
    bool used = false;
    bool isSearch = false;
    std::FILE* file = nullptr;
    FileOpenMode mode = FileOpenMode::Read;
    std::unique_ptr<FileSearch> search;
    std::optional<std::string> pendingName;  // found by the search's start, not yet returned
  };

  FileHandleTable() = default;
  ~FileHandleTable();
  FileHandleTable(const FileHandleTable&) = delete;
  FileHandleTable& operator=(const FileHandleTable&) = delete;

  bool Full() const { return usedCount_ == kSlotCount; }
  // The new handle; -1 when the file cannot be opened in that mode. The table must not be full.
  int32_t OpenFile(const std::string& name, FileOpenMode mode);
  // The new handle; -1 when nothing matches. The table must not be full.
  int32_t StartSearch(const std::string& pattern);
  // The slot in use at `handle`, or nullptr for a handle outside 0 to 63 or a free slot.
  Slot* Find(int32_t handle);
  // Closes the file or ends the search; false when `handle` names no slot in use.
  bool Close(int32_t handle);

 private:
  // The lowest free slot's index; the table is not full.
  int32_t FreeSlot() const;

  std::array<Slot, kSlotCount> slots_;
  int32_t usedCount_ = 0;
};

// The C library's open mode for a script's file mode; nullptr for an unknown mode.
const char* OpenModeText(int32_t mode);

}  // namespace tavrix
