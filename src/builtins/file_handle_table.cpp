/*
 * Maps small integer handles to open C files or running directory searches, kept in a fixed array
 * of slots where a handle is the slot's index. Opening a file or starting a search fills the
 * lowest free slot and counts it. Find checks a handle, and Close releases the slot's file and
 * resets it; the destructor does this for every slot.
 */
#include "builtins/file_handle_table.h"

namespace tavrix {

const char* OpenModeText(int32_t mode) {
  switch (mode) {
    case static_cast<int32_t>(FileOpenMode::Read): return "rb";
    case static_cast<int32_t>(FileOpenMode::Append): return "ab";
    case static_cast<int32_t>(FileOpenMode::Write): return "wb";
    default: return nullptr;
  }
}

FileHandleTable::~FileHandleTable() {
  for (int32_t handle = 0; handle < kSlotCount; ++handle) Close(handle);
}

int32_t FileHandleTable::FreeSlot() const {
  int32_t handle = 0;
  while (slots_[handle].used) ++handle;
  return handle;
}

int32_t FileHandleTable::OpenFile(const std::string& name, FileOpenMode mode) {
  // The slot is taken only after fopen succeeds, so a failed open leaves the table unchanged.
  std::FILE* file = std::fopen(name.c_str(), OpenModeText(static_cast<int32_t>(mode)));
  if (file == nullptr) return -1;
  const int32_t handle = FreeSlot();
  Slot& slot = slots_[handle];
  slot.used = true;
  slot.isSearch = false;
  slot.file = file;
  slot.mode = mode;
  ++usedCount_;
  return handle;
}

int32_t FileHandleTable::StartSearch(const std::string& pattern) {
  FoundName first;
  std::unique_ptr<FileSearch> search = StartFileSearch(pattern, first);
  if (search == nullptr) return -1;
  const int32_t handle = FreeSlot();
  Slot& slot = slots_[handle];
  slot.used = true;
  slot.isSearch = true;
  slot.search = std::move(search);
  slot.pendingName = std::move(first.name);
  ++usedCount_;
  return handle;
}

FileHandleTable::Slot* FileHandleTable::Find(int32_t handle) {
  if (handle < 0 || handle >= kSlotCount || !slots_[handle].used) return nullptr;
  return &slots_[handle];
}

bool FileHandleTable::Close(int32_t handle) {
  Slot* slot = Find(handle);
  if (slot == nullptr) return false;
  if (slot->file != nullptr) std::fclose(slot->file);
  *slot = Slot{};
  --usedCount_;
  return true;
}

}  // namespace tavrix
