#pragma once
// The system's memory figures and its blocking of user input. Each build links one
// implementation: win32/system_resources.cpp or posix/system_resources.cpp (the native build
// reads the kernel's memory figures; it has no input to block).

#include <cstdint>

namespace tavrix {

// Sizes in bytes.
struct MemoryFigures {
  uint32_t loadPercent = 0;
  uint64_t totalPhysical = 0;
  uint64_t availablePhysical = 0;
  uint64_t totalPageFile = 0;
  uint64_t availablePageFile = 0;
  uint64_t totalVirtual = 0;
  uint64_t availableVirtual = 0;
};

bool ReadMemoryFigures(MemoryFigures& figures);

enum class InputBlocking { kDone, kRefused, kUnavailable };

// Blocks (or lets through again) the user's keyboard and mouse input.
InputBlocking BlockUserInput(bool block);

}  // namespace tavrix
