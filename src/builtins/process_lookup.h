#pragma once
// Finding a running process the way scripts name one: by its executable's file name without
// regard to case, or by its identifier in decimal.

#include <cstdint>
#include <string>

#include "platform/processes.h"

namespace tavrix {

enum class ProcessLookup { kFound, kNotFound, kListUnavailable };

// The first process in the system's list that `process` names; its identifier in `processId`.
ProcessLookup FindProcess(Processes& processes, const std::string& process, uint32_t& processId);

}  // namespace tavrix
