#include "platform/clipboard.h"

#include <windows.h>

#include <cstring>

namespace tavrix {
namespace {

// Holds the clipboard open for the life of the value. Another program may hold it for a
// moment: a few short retries before giving up.
class OpenedClipboard {
 public:
  OpenedClipboard() {
    for (int attempt = 0; attempt < 10 && !open_; ++attempt) {
      open_ = OpenClipboard(nullptr) != FALSE;
      if (!open_) Sleep(10);
    }
  }
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  bool IsOpen() const { return open_; }

 private:
  bool open_ = false;
};

// Keeps a global memory block locked for the life of the value.
class LockedMemory {
 public:
  explicit LockedMemory(HGLOBAL memory) : memory_(memory), data_(GlobalLock(memory)) {}
  ~LockedMemory() {
    if (data_ != nullptr) GlobalUnlock(memory_);
  }
  LockedMemory(const LockedMemory&) = delete;
  LockedMemory& operator=(const LockedMemory&) = delete;
  void* Data() const { return data_; }

 private:
  HGLOBAL memory_;
  void* data_;
};

}  // namespace

bool ReadClipboardText(std::string& text) {
  if (!IsClipboardFormatAvailable(CF_TEXT)) return false;
  const OpenedClipboard clipboard;
  if (!clipboard.IsOpen()) return false;
  const HANDLE data = GetClipboardData(CF_TEXT);
  if (data == nullptr) return false;
  const LockedMemory locked(data);
  if (locked.Data() == nullptr) return false;
  // The text ends at its terminator, or at the block's end should one be missing.
  const auto* characters = static_cast<const char*>(locked.Data());
  const size_t size = GlobalSize(data);
  text.assign(characters, strnlen(characters, size));
  return true;
}

ClipboardWrite WriteClipboardText(const std::string& text) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (memory == nullptr) return ClipboardWrite::kNoMemory;
  {
    const LockedMemory locked(memory);
    if (locked.Data() == nullptr) {
      GlobalFree(memory);
      return ClipboardWrite::kNoMemory;
    }
    std::memcpy(locked.Data(), text.c_str(), text.size() + 1);
  }
  const OpenedClipboard clipboard;
  if (!clipboard.IsOpen() || !EmptyClipboard() || SetClipboardData(CF_TEXT, memory) == nullptr) {
    GlobalFree(memory);  // still ours: the clipboard did not take it
    return ClipboardWrite::kFailed;
  }
  return ClipboardWrite::kDone;
}

}  // namespace tavrix
