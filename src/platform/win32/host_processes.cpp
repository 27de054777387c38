/*
 * Starts programs, either as the current user or with other credentials, and lists, ends,
 * reprioritises and inspects processes through the Win32 API. Start picks the launch path by
 * whether credentials are present and closes the new thread's handle on return. It either hands
 * the process handle to a Win32StartedProcess, which owns it and polls it for exit, or closes it
 * at once. Kernel and service-manager handles sit in owning wrappers, so early returns close them.
 * Shutting down normally needs EnableShutdownPrivilege before ExitSession.
 */
#include <windows.h>
#include <tlhelp32.h>
#include <winsvc.h>

#include <string>
#include <vector>

#include "platform/ansi_text.h"
#include "platform/processes.h"
#include "platform/win32/kernel_handle.h"
#include "platform/win32/system_error_text.h"

namespace tavrix {
namespace {

class Win32StartedProcess final : public StartedProcess {
 public:
  explicit Win32StartedProcess(HANDLE process) : process_(process) {}
  // Asks whether the process object is signalled rather than comparing the exit code with the
  // still-running code, so a program that exits with 259 is seen to have ended too.
  bool HasExited(uint32_t& exitCode) override {
    // A zero timeout only polls: anything but signalled, including a failed wait, reads as still
    // running.
    if (WaitForSingleObject(process_.get(), 0) != WAIT_OBJECT_0) return false;
    DWORD code = 0;
    if (!GetExitCodeProcess(process_.get(), &code)) return false;
    exitCode = code;
    return true;
  }

 private:
  KernelHandle process_;
};

using CreateProcessWithLogonFunction = BOOL(WINAPI*)(LPCWSTR, LPCWSTR, LPCWSTR, DWORD, LPCWSTR,
                                                      LPWSTR, DWORD, LPVOID, LPCWSTR,
                                                      LPSTARTUPINFOW, LPPROCESS_INFORMATION);

// Starting with other credentials exists only on systems that export it; it is looked up when
// needed so that the program still starts where it is missing.
CreateProcessWithLogonFunction FindCreateProcessWithLogon() {
  // GetProcAddress yields null where the system lacks the function, and the caller reports that as
  // kRunAsUnavailable.
  HMODULE advapi = LoadLibraryA("advapi32.dll");
  if (advapi == nullptr) return nullptr;
  return reinterpret_cast<CreateProcessWithLogonFunction>(
      reinterpret_cast<void*>(GetProcAddress(advapi, "CreateProcessWithLogonW")));
}

bool StartAsOtherUser(const ProgramStart& program, PROCESS_INFORMATION& started,
                      StartStatus& status) {
  const CreateProcessWithLogonFunction createWithLogon = FindCreateProcessWithLogon();
  if (createWithLogon == nullptr) {
    status = StartStatus::kRunAsUnavailable;
    return false;
  }
  // Reached only when credentials are present; Start checks for them before choosing this path.
  const RunAsCredentials& credentials = *program.credentials;
  // A mutable wide copy, since the wide call may write into its command line.
  std::wstring commandLine = WideFromAnsi(program.commandLine);
  const std::wstring directory = WideFromAnsi(program.workingDirectory);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(program.showFlag);
  // The logon option is passed as the logon flags, with no creation flags and a null environment
  // block. An empty directory becomes null, so the new process starts in the caller's current
  // directory.
  return createWithLogon(credentials.user.c_str(), credentials.domain.c_str(),
                         credentials.password.c_str(), static_cast<DWORD>(credentials.logonOption),
                         nullptr, commandLine.data(), 0, nullptr,
                         directory.empty() ? nullptr : directory.c_str(), &startup,
                         &started) != FALSE;
}

bool StartAsUser(const ProgramStart& program, PROCESS_INFORMATION& started) {
  std::string commandLine = program.commandLine;  // the system may write into it
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(program.showFlag);
  // No handles are inherited, and with a null application name the command line's first token
  // names the program.
  return CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        program.workingDirectory.empty() ? nullptr
                                                         : program.workingDirectory.c_str(),
                        &startup, &started) != FALSE;
}

DWORD PriorityClass(ProcessPriority priority) {
  switch (priority) {
    case ProcessPriority::kIdle: return IDLE_PRIORITY_CLASS;
    case ProcessPriority::kBelowNormal: return BELOW_NORMAL_PRIORITY_CLASS;
    case ProcessPriority::kNormal: return NORMAL_PRIORITY_CLASS;
    case ProcessPriority::kAboveNormal: return ABOVE_NORMAL_PRIORITY_CLASS;
    case ProcessPriority::kHigh: return HIGH_PRIORITY_CLASS;
    case ProcessPriority::kRealTime: return REALTIME_PRIORITY_CLASS;
  }
  // Reached only for a value outside the enum, which falls back to normal priority.
  return NORMAL_PRIORITY_CLASS;
}

// Owns a service-manager handle and closes it with CloseServiceHandle; copying is deleted so it is
// never closed twice.
class ServiceHandle {
 public:
  explicit ServiceHandle(SC_HANDLE handle) : handle_(handle) {}
  ~ServiceHandle() {
    if (handle_) CloseServiceHandle(handle_);
  }
  ServiceHandle(const ServiceHandle&) = delete;
  ServiceHandle& operator=(const ServiceHandle&) = delete;
  SC_HANDLE get() const { return handle_; }

 private:
  SC_HANDLE handle_;
};

class Win32Processes final : public Processes {
 public:
  StartOutcome Start(const ProgramStart& program, bool keepProcess) override {
    StartOutcome outcome;
    PROCESS_INFORMATION started{};
    // StartAsUser never sets a status, so its failures stay kFailed.
    StartStatus failure = StartStatus::kFailed;
    const bool ok = program.credentials ? StartAsOtherUser(program, started, failure)
                                        : StartAsUser(program, started);
    if (!ok) {
      outcome.status = failure;
      // The error text is read straight after the failed call. Run-as-unavailable has no system
      // error to describe.
      if (failure == StartStatus::kFailed) outcome.errorText = SystemErrorText(GetLastError());
      return outcome;
    }
    // Owning the thread handle closes it when Start returns; only the process handle may outlive
    // the call.
    KernelHandle thread(started.hThread);
    outcome.status = StartStatus::kStarted;
    outcome.processId = started.dwProcessId;
    if (keepProcess) {
      outcome.process = std::make_unique<Win32StartedProcess>(started.hProcess);
    } else {
      CloseHandle(started.hProcess);
    }
    return outcome;
  }

  bool List(std::vector<ProcessEntry>& processes) override {
    processes.clear();
    // A snapshot of the processes at this moment; ones that start or end afterwards are not seen.
    KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return false;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    // An empty or unreadable snapshot gives false, with the list left empty.
    if (!Process32First(snapshot.get(), &entry)) return false;
    do {
      std::string name = entry.szExeFile;
      // Some systems give the whole path; the name is what follows the last folder.
      const size_t folder = name.find_last_of("\\/");
      // Example: "C:\tools\app.exe" becomes "app.exe".
      if (folder != std::string::npos) name.erase(0, folder + 1);
      processes.push_back({entry.th32ProcessID, name});
    } while (Process32Next(snapshot.get(), &entry));
    return true;
  }

  bool Terminate(uint32_t processId) override {
    KernelHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, processId));
    // The process ends with exit code 0. The answer is false when it cannot be opened with
    // terminate rights or the call fails.
    return process && TerminateProcess(process.get(), 0);
  }

  bool SetPriority(uint32_t processId, ProcessPriority priority) override {
    KernelHandle process(OpenProcess(PROCESS_SET_INFORMATION, FALSE, processId));
    // A ProcessPriority outside the switch is applied as normal priority.
    return process && SetPriorityClass(process.get(), PriorityClass(priority));
  }

  bool EnableShutdownPrivilege() override {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
      return false;
    }
    KernelHandle ownedToken(token);
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    if (!LookupPrivilegeValueA(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid)) {
      return false;
    }
    // The call succeeds even when the privilege was not granted; the last error tells.
    if (!AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr)) return false;
    // ERROR_NOT_ALL_ASSIGNED here means the token lacks the shutdown privilege.
    return GetLastError() == ERROR_SUCCESS;
  }

  // The flags go to ExitWindowsEx unchanged, choosing log off, shut down, restart and the like.
  bool ExitSession(uint32_t flags) override { return ExitWindowsEx(flags, 0) != FALSE; }

  // An administrator may lock the service database; someone else holding the lock proves the
  // right to ask for it.
  bool IsAdministrator() override {
    ServiceHandle manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_LOCK));
    if (manager.get() == nullptr) return false;
    // A lock that is obtained is released at once; only the attempt matters.
    if (SC_LOCK lock = LockServiceDatabase(manager.get())) {
      UnlockServiceDatabase(lock);
      return true;
    }
    return GetLastError() == ERROR_SERVICE_DATABASE_LOCKED;
  }
};

}  // namespace

// A function-local static shared by every caller.
Processes& HostProcesses() {
  static Win32Processes processes;
  return processes;
}

}  // namespace tavrix
