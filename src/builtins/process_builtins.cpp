#include "builtins/process_builtins.h"

#include "builtins/process_lookup.h"
#include "engine/messages.h"
#include "engine/script_engine.h"
#include "platform/ansi_text.h"

namespace tavrix {
namespace {

constexpr size_t kCredentialLimit = 256;  // characters of each RunAs text kept
constexpr int32_t kErrorOldSystem = 2;

bool IsWindows95Family(const ScriptEngine& engine) {
  return engine.System().Version().family == SystemFamily::Windows95;
}

// Starting programs as another user came with Windows 2000.
bool SystemBeforeWindows2000(const ScriptEngine& engine) {
  const SystemVersionReport version = engine.System().Version();
  return version.family == SystemFamily::Windows95 ||
         (version.family == SystemFamily::WindowsNT && version.major < 5);
}

// Starts the program of RUN and RUNWAIT. 1 after a fatal report; otherwise 0, with `outcome`
// telling whether it started (a soft failure has set the error value and the result 0).
int StartProgram(ScriptEngine& engine, const BuiltinArguments& arguments, bool keepProcess,
                 StartOutcome& outcome, Variant& result) {
  ProgramStart program;
  program.commandLine = arguments[0].AsText();
  if (arguments.Count() > 1) program.workingDirectory = arguments[1].AsText();
  program.showFlag = arguments.Count() > 2 ? arguments[2].AsInteger() : 1;
  if (engine.RunAs()) program.credentials = &*engine.RunAs();
  outcome = engine.ProcessesPort().Start(program, keepProcess);
  switch (outcome.status) {
    case StartStatus::kStarted: return 0;
    case StartStatus::kRunAsUnavailable: engine.ReportError(kErrorRunAsUnavailable, -1); return 1;
    case StartStatus::kFailed: break;
  }
  if (engine.Options().RunErrorsFatal == 1) {
    engine.ReportErrorDetail(kErrorRunFailed, outcome.errorText);
    return 1;
  }
  engine.SetError(1);
  result.SetInteger(0);
  return 0;
}

// The process a script names, or a fatal report when the system gives no process list.
int LookUp(ScriptEngine& engine, const Variant& process, uint32_t& processId, bool& found) {
  const ProcessLookup lookup = FindProcess(engine.ProcessesPort(), process.AsText(), processId);
  if (lookup == ProcessLookup::kListUnavailable) {
    engine.ReportError(kErrorNoProcessList, -1);
    return 1;
  }
  found = lookup == ProcessLookup::kFound;
  return 0;
}

int WaitForProcess(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result,
                   int32_t kind) {
  const int32_t seconds = arguments.Count() > 1 ? arguments[1].AsInteger() : 0;
  // A time-out that does not fit the clock's range would wrap to a short one; none is meant.
  const uint32_t timeout = seconds > 0 && seconds <= 4000000 ? static_cast<uint32_t>(seconds) * 1000
                                                             : 0;
  engine.WaitForProcess(kind, arguments[0].AsText(), timeout);
  if (engine.GetRunState() == kStopping) return 1;
  result = engine.WaitResult();
  return 0;
}

std::wstring CredentialText(const Variant& argument) {
  std::string text = argument.AsText();
  if (text.size() > kCredentialLimit) text.resize(kCredentialLimit);
  return WideFromAnsi(text);
}

}  // namespace

int RunBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result) {
  StartOutcome outcome;
  if (StartProgram(engine, arguments, false, outcome, result) != 0) return 1;
  if (outcome.status == StartStatus::kStarted) {
    result.SetNumber(outcome.processId);
  }
  return 0;
}

int RunWaitBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result) {
  StartOutcome outcome;
  if (StartProgram(engine, arguments, true, outcome, result) != 0) return 1;
  if (outcome.status != StartStatus::kStarted) return 0;
  engine.WaitForProgramExit(*outcome.process);
  if (engine.GetRunState() == kStopping) return 1;
  result = engine.WaitResult();
  return 0;
}

int RunAsSetBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result) {
  if (arguments.Count() == 1 || arguments.Count() == 2) {
    engine.ReportError(kErrorParameterCount, -1);
    return 1;
  }
  if (SystemBeforeWindows2000(engine)) {
    result.SetInteger(0);
    return 0;
  }
  if (arguments.Count() == 0) {
    engine.RunAs().reset();
  } else {
    RunAsCredentials credentials;
    credentials.user = CredentialText(arguments[0]);
    credentials.domain = CredentialText(arguments[1]);
    credentials.password = CredentialText(arguments[2]);
    const int32_t option = arguments.Count() > 3 ? arguments[3].AsInteger() : 1;
    credentials.logonOption = option == 0 || option == 2 ? option : 1;
    engine.RunAs() = std::move(credentials);
  }
  result.SetInteger(1);
  return 0;
}

int ProcessExistsBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                         Variant& result) {
  uint32_t processId = 0;
  bool found = false;
  if (LookUp(engine, arguments[0], processId, found) != 0) return 1;
  result.SetNumber(found ? processId : 0);
  return 0;
}

int ProcessCloseBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                        Variant& result) {
  uint32_t processId = 0;
  bool found = false;
  if (LookUp(engine, arguments[0], processId, found) != 0) return 1;
  result.SetInteger(found && engine.ProcessesPort().Terminate(processId) ? 1 : 0);
  return 0;
}

int ProcessWaitBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result) {
  return WaitForProcess(engine, arguments, result, kWaitProcessExists);
}

int ProcessWaitCloseBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                            Variant& result) {
  return WaitForProcess(engine, arguments, result, kWaitProcessClosed);
}

int ProcessSetPriorityBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments,
                              Variant& result) {
  result.SetInteger(0);
  const int32_t level = arguments[1].AsInteger();
  if (level < 0 || level > 5) {
    engine.SetError(1);
    return 0;
  }
  const auto priority = static_cast<ProcessPriority>(level);
  // Below and above normal came with Windows 2000.
  if ((priority == ProcessPriority::kBelowNormal || priority == ProcessPriority::kAboveNormal) &&
      SystemBeforeWindows2000(engine)) {
    engine.SetError(kErrorOldSystem);
    return 0;
  }
  uint32_t processId = 0;
  if (FindProcess(engine.ProcessesPort(), arguments[0].AsText(), processId) !=
          ProcessLookup::kFound ||
      !engine.ProcessesPort().SetPriority(processId, priority)) {
    engine.SetError(1);
    return 0;
  }
  result.SetInteger(1);
  return 0;
}

int ShutdownBuiltin(ScriptEngine& engine, const BuiltinArguments& arguments, Variant& result) {
  Processes& processes = engine.ProcessesPort();
  const auto flags = static_cast<uint32_t>(arguments[0].AsInteger());
  const bool ended = (IsWindows95Family(engine) || processes.EnableShutdownPrivilege()) &&
                     processes.ExitSession(flags);
  result.SetInteger(ended ? 1 : 0);
  return 0;
}

int IsAdminBuiltin(ScriptEngine& engine, const BuiltinArguments&, Variant& result) {
  result.SetInteger(IsWindows95Family(engine) || engine.ProcessesPort().IsAdministrator() ? 1 : 0);
  return 0;
}

}  // namespace tavrix
