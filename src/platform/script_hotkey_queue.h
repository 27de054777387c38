#pragma once
// Pressed script hotkeys waiting for the run loop: a ring of 64 slot identifiers. The thread
// that receives the hotkey messages pushes, the script thread pops, so the positions are
// atomic; a push into a full ring is dropped, as a key pressed 64 times unanswered is.

#include <array>
#include <atomic>
#include <cstdint>

namespace tavrix {

class ScriptHotkeyQueue {
 public:
  static constexpr uint32_t kCapacity = 64;

  bool Push(int32_t identifier) {
    const uint32_t write = write_.load(std::memory_order_relaxed);
    if (write - read_.load(std::memory_order_acquire) == kCapacity) return false;
    entries_[write % kCapacity] = identifier;
    write_.store(write + 1, std::memory_order_release);
    return true;
  }
  bool Pop(int32_t& identifier) {
    const uint32_t read = read_.load(std::memory_order_relaxed);
    if (read == write_.load(std::memory_order_acquire)) return false;
    identifier = entries_[read % kCapacity];
    read_.store(read + 1, std::memory_order_release);
    return true;
  }

 private:
  std::array<int32_t, kCapacity> entries_{};
  std::atomic<uint32_t> read_{0};
  std::atomic<uint32_t> write_{0};
};

}  // namespace tavrix
