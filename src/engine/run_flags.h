#pragma once
// What a run signals across its lines and execution levels: the stop request from outside,
// the run state, the return of a level with its value, the error value and the nesting depth.

#include <atomic>
#include <cstdint>

#include "engine/script_services.h"
#include "engine/variant.h"

namespace tavrix {

struct RunFlags {
  std::atomic<bool> StopFlag{false};  // set from any thread; cleared by Prepare
  int32_t RunState = kRunning;
  bool ReturnFlag = false;    // ends the current execution level
  Variant ReturnValue;        // of a user function or a finished wait
  int32_t ErrorCode = 0;      // behind the ERROR macro
  int32_t CallDepth = 0;      // nested executions in progress
  int32_t breakFlag = 1;      // stored by BREAK, read by nothing
  bool shuttingDown = false;  // for good, once the run loop took the program's quit message
};

}  // namespace tavrix
