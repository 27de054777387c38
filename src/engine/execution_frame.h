#pragma once
// Where one execution level stands: its line and the next, and the wait it services. A nested
// execution saves the frame as one value and gives it back when it ends.

#include <cstdint>

namespace tavrix {

class WaitCondition;

struct ExecutionFrame {
  int32_t currentLine = 0;  // error reports name this line
  int32_t nextLine = 0;
  uint32_t waitStart = 0;                  // milliseconds
  uint32_t waitTimeout = 0;                // 0: none
  WaitCondition* waitCondition = nullptr;  // owned by the waiting built-in
};

}  // namespace tavrix
