/*
 * Implements the process built-ins over the context's process port. RUN and RUNWAIT share
 * StartProgram, which builds a ProgramStart, attaches any RunAs credentials that RUNASSET keeps in
 * the shared state, and sorts a failure into a fatal report or a soft error. RUNWAIT, PROCESSWAIT
 * and PROCESSWAITCLOSE then hand a WaitCondition to context.Wait and check the run state
 * afterwards. Each built-in returns 1 after a fatal report or when the run is stopping, and 0
 * otherwise.
 */
#include "builtins/process_builtins.h"

#include <string>
#include <utility>

#include "builtins/builtin_shared_state.h"
#include "builtins/process_lookup.h"
#include "engine/builtin_context.h"
#include "engine/messages.h"
#include "platform/ansi_text.h"

namespace tavrix {
namespace {

constexpr size_t kCredentialLimit = 256;  // characters of each RunAs text kept
constexpr int32_t kErrorOldSystem = 2;

bool IsWindows95Family(const BuiltinContext& context) {
  // On this family SHUTDOWN skips the privilege request and ISADMIN reports 1 without asking the
  // port.
  return context.System().Version().family == SystemFamily::Windows95;
}

// Starting programs as another user came with Windows 2000.
bool SystemBeforeWindows2000(const BuiltinContext& context) {
  const SystemVersionReport version = context.System().Version();
  // For example, NT with major version 4 counts as earlier and major version 5 does not.
  return version.family == SystemFamily::Windows95 ||
         (version.family == SystemFamily::WindowsNT && version.major < 5);
}

// Starts the program of RUN and RUNWAIT. 1 after a fatal report; otherwise 0, with `outcome`
// telling whether it started (a soft failure has set the error value and the result 0).
int StartProgram(BuiltinContext& context, const BuiltinArguments& arguments, bool keepProcess,
                 StartOutcome& outcome, Variant& result) {
  ProgramStart program;
  program.commandLine = arguments[0].AsText();
  if (arguments.Count() > 1) program.workingDirectory = arguments[1].AsText();
  // The show flag is 1 when the third argument is absent.
  program.showFlag = arguments.Count() > 2 ? arguments[2].AsInteger() : 1;
  // Takes the address of the credentials held in the shared state, so they must stay in place
  // until Start returns. No credentials are attached when RUNASSET has set none or has cleared
  // them.
  if (SharedState(context).RunAs()) program.credentials = &*SharedState(context).RunAs();
  outcome = context.ProcessesPort().Start(program, keepProcess);
  switch (outcome.status) {
    case StartStatus::kStarted: return 0;
    // An unavailable RunAs is always fatal, whatever RunErrorsFatal says.
    case StartStatus::kRunAsUnavailable: context.ReportError(kErrorRunAsUnavailable, -1); return 1;
    case StartStatus::kFailed: break;
  }
  // Only a RunErrorsFatal value of exactly 1 makes a failed start fatal. Any other value sets
  // error 1 and result 0 and lets the script go on.
  if (context.Options().RunErrorsFatal == 1) {
    context.ReportErrorDetail(kErrorRunFailed, outcome.errorText);
    return 1;
  }
  context.SetError(1);
  result.SetInteger(0);
  return 0;
}

// The process a script names, or a fatal report when the system gives no process list.
int LookUp(BuiltinContext& context, const Variant& process, uint32_t& processId, bool& found) {
  const ProcessLookup lookup = FindProcess(context.ProcessesPort(), process.AsText(), processId);
  if (lookup == ProcessLookup::kListUnavailable) {
    context.ReportError(kErrorNoProcessList, -1);
    return 1;
  }
  // `processId` has meaning only when `found` is true.
  found = lookup == ProcessLookup::kFound;
  return 0;
}

// A started program's end; its exit code is the wait's result. The wait has no time-out.
class ProgramExit final : public WaitCondition {
 public:
  explicit ProgramExit(StartedProcess& program) : program_(program) {}
  RunStateCode Kind() const override { return kWaitProgramExit; }
  // context.Wait polls this condition. It returns false until the program has exited, then stores
  // the exit code as the wait's result.
  bool Met(Variant& result) override {
    uint32_t exitCode = 0;
    if (!program_.HasExited(exitCode)) return false;
    // Exit codes are read as 32-bit signed numbers, so a program's exit(-1) gives -1.
    result = Variant::Integer(static_cast<int32_t>(exitCode));
    return true;
  }
  bool CheckedBeforePause() const override { return true; }

 private:
  StartedProcess& program_;
};

// A process of a name or an identifier appearing, or no longer running. A process list that
// cannot be had stops the script with a report.
class ProcessPresence final : public WaitCondition {
 public:
  ProcessPresence(BuiltinContext& context, std::string process, bool wantedToExist)
      : context_(context), process_(std::move(process)), wantedToExist_(wantedToExist) {}
  RunStateCode Kind() const override {
    // The wait kind tells which of PROCESSWAIT and PROCESSWAITCLOSE is waiting.
    return wantedToExist_ ? kWaitProcessExists : kWaitProcessClosed;
  }
  bool Met(Variant&) override {
    uint32_t processId = 0;
    const ProcessLookup found = FindProcess(context_.ProcessesPort(), process_, processId);
    if (found == ProcessLookup::kListUnavailable) {
      context_.ReportError(kErrorNoProcessList, -1);
      return false;
    }
    // The condition is met when found matches wanted. kFound meets it when waiting for the process
    // to exist, and kNotFound meets it when waiting for it to close.
    if ((found == ProcessLookup::kFound) != wantedToExist_) return false;
    // After a match, pauses for WinWaitDelay milliseconds before the wait ends.
    context_.HostClock().Sleep(static_cast<uint32_t>(context_.Options().WinWaitDelay));
    return true;
  }

 private:
  BuiltinContext& context_;
  std::string process_;
  bool wantedToExist_;
};

int WaitForProcess(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result,
                   bool wantedToExist) {
  // A missing, zero or negative seconds value means no time-out. For example, 30 gives 30000 ms,
  // while 5000000 would pass 4294967295 ms and also gives 0.
  const int32_t seconds = arguments.Count() > 1 ? arguments[1].AsInteger() : 0;
  // A time-out that does not fit the clock's range would wrap to a short one; none is meant.
  const uint32_t timeout = seconds > 0 && seconds <= 4000000 ? static_cast<uint32_t>(seconds) * 1000
                                                             : 0;
  ProcessPresence presence(context, arguments[0].AsText(), wantedToExist);
  const Variant outcome = context.Wait(presence, timeout);
  // The run state is checked before `outcome` is copied, so a stopped wait leaves the result
  // untouched.
  if (context.GetRunState() == kStopping) return 1;
  result = outcome;
  return 0;
}

std::wstring CredentialText(const Variant& argument) {
  std::string text = argument.AsText();
  // The cut is made on the ANSI text, before it is widened.
  if (text.size() > kCredentialLimit) text.resize(kCredentialLimit);
  return WideFromAnsi(text);
}

}  // namespace

int RunBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  StartOutcome outcome;
  if (StartProgram(context, arguments, false, outcome, result) != 0) return 1;
  // After a soft failure StartProgram has already set the result to 0. Only a successful start
  // replaces it with the process identifier.
  if (outcome.status == StartStatus::kStarted) {
    result.SetNumber(outcome.processId);
  }
  return 0;
}

int RunWaitBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  StartOutcome outcome;
  if (StartProgram(context, arguments, true, outcome, result) != 0) return 1;
  // After a soft failure the error value and result 0 stay as they are, because there is no
  // process to wait on.
  if (outcome.status != StartStatus::kStarted) return 0;
  ProgramExit programExit(*outcome.process);
  // A time-out of 0 waits until the program ends.
  const Variant exitCode = context.Wait(programExit, 0);
  if (context.GetRunState() == kStopping) return 1;
  result = exitCode;
  return 0;
}

int RunAsSetBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  // One or two arguments is a parameter-count error. No arguments clears the credentials, and
  // three or more sets them.
  if (arguments.Count() == 1 || arguments.Count() == 2) {
    context.ReportError(kErrorParameterCount, -1);
    return 1;
  }
  // On systems before Windows 2000 nothing is stored, and the result is 0 with no error value set.
  if (SystemBeforeWindows2000(context)) {
    result.SetInteger(0);
    return 0;
  }
  if (arguments.Count() == 0) {
    SharedState(context).RunAs().reset();
  } else {
    RunAsCredentials credentials;
    credentials.user = CredentialText(arguments[0]);
    credentials.domain = CredentialText(arguments[1]);
    credentials.password = CredentialText(arguments[2]);
    const int32_t option = arguments.Count() > 3 ? arguments[3].AsInteger() : 1;
    // A logon option of 0 or 2 is kept. Any other value, including an absent one, becomes 1; for
    // example, 5 becomes 1.
    credentials.logonOption = option == 0 || option == 2 ? option : 1;
    SharedState(context).RunAs() = std::move(credentials);
  }
  result.SetInteger(1);
  return 0;
}

int ProcessExistsBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result) {
  uint32_t processId = 0;
  bool found = false;
  if (LookUp(context, arguments[0], processId, found) != 0) return 1;
  result.SetNumber(found ? processId : 0);
  return 0;
}

int ProcessCloseBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                        Variant& result) {
  uint32_t processId = 0;
  bool found = false;
  if (LookUp(context, arguments[0], processId, found) != 0) return 1;
  // Terminate is called only for a process that was found.
  result.SetInteger(found && context.ProcessesPort().Terminate(processId) ? 1 : 0);
  return 0;
}

int ProcessWaitBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  return WaitForProcess(context, arguments, result, true);
}

int ProcessWaitCloseBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                            Variant& result) {
  return WaitForProcess(context, arguments, result, false);
}

int ProcessSetPriorityBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                              Variant& result) {
  result.SetInteger(0);
  const int32_t level = arguments[1].AsInteger();
  // Levels 0 to 5 are cast straight to ProcessPriority, so the enum's order must follow the
  // scripts' numbering.
  if (level < 0 || level > 5) {
    context.SetError(1);
    return 0;
  }
  const auto priority = static_cast<ProcessPriority>(level);
  // Below and above normal came with Windows 2000.
  if ((priority == ProcessPriority::kBelowNormal || priority == ProcessPriority::kAboveNormal) &&
      SystemBeforeWindows2000(context)) {
    context.SetError(kErrorOldSystem);
    return 0;
  }
  uint32_t processId = 0;
  // Here an unavailable process list is a soft error 1, not a fatal report as it is in LookUp.
  if (FindProcess(context.ProcessesPort(), arguments[0].AsText(), processId) !=
          ProcessLookup::kFound ||
      !context.ProcessesPort().SetPriority(processId, priority)) {
    context.SetError(1);
    return 0;
  }
  result.SetInteger(1);
  return 0;
}

int ShutdownBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  Processes& processes = context.ProcessesPort();
  const auto flags = static_cast<uint32_t>(arguments[0].AsInteger());
  // On the Windows 95 family no privilege is requested. Elsewhere, a failed privilege request
  // skips ExitSession and the result is 0.
  const bool ended = (IsWindows95Family(context) || processes.EnableShutdownPrivilege()) &&
                     processes.ExitSession(flags);
  result.SetInteger(ended ? 1 : 0);
  return 0;
}

int IsAdminBuiltin(BuiltinContext& context, const BuiltinArguments&, Variant& result) {
  result.SetInteger(IsWindows95Family(context) || context.ProcessesPort().IsAdministrator() ? 1 : 0);
  return 0;
}

}  // namespace tavrix
