// The waits for programs and processes: a started program's end (kind 7), a process appearing
// (kind 8) and a process going away (kind 9).

#include "builtins/process_lookup.h"
#include "engine/messages.h"
#include "engine/script_engine.h"

namespace tavrix {

void ScriptEngine::WaitForProgramExit(StartedProcess& program) {
  waitedProgram_ = &program;
  WaitFor(kWaitProcessExit, 0);
  waitedProgram_ = nullptr;
}

void ScriptEngine::WaitForProcess(int32_t kind, const std::string& process,
                                  uint32_t timeoutMilliseconds) {
  waitedProcess_ = process;
  WaitFor(kind, timeoutMilliseconds);
  waitedProcess_.clear();
}

void ScriptEngine::ServiceProgramExitWait() {
  uint32_t exitCode = 0;
  if (waitedProgram_ == nullptr || !waitedProgram_->HasExited(exitCode)) {
    host_.clock.Sleep(10);
    return;
  }
  // Exit codes are read as 32-bit signed numbers, so a program's exit(-1) gives -1.
  ReturnValue = Variant::Integer(static_cast<int32_t>(exitCode));
  ReturnFlag = true;
  RunState = kRunning;
}

void ScriptEngine::ServiceProcessWait() {
  uint32_t processId = 0;
  const ProcessLookup found = FindProcess(host_.processes, waitedProcess_, processId);
  if (found == ProcessLookup::kListUnavailable) {
    ReportError(kErrorNoProcessList, -1);
    return;
  }
  const bool wantedToExist = RunState == kWaitProcessExists;
  if ((found == ProcessLookup::kFound) != wantedToExist) return;
  host_.clock.Sleep(static_cast<uint32_t>(options_.WinWaitDelay));
  ReturnFlag = true;
  RunState = kRunning;
}

}  // namespace tavrix
