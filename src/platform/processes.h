#pragma once
// Programs and processes as the process built-ins need them: starting a command line (as the
// user or with other credentials), watching a started program until it ends, the list of
// running processes, ending a process, its priority, the session's end and the administrator
// test. Each build links one host implementation: win32/host_processes.cpp (the system's
// process calls) or posix/host_processes.cpp (fork and exec, /proc, signals).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavrix {

// Credentials for starting programs as another user, held as wide text so that names and
// passwords outside the ANSI code page reach the system as the user typed them.
struct RunAsCredentials {
  std::wstring user;
  std::wstring domain;
  std::wstring password;
  int32_t logonOption = 1;  // 0 no profile, 1 load the profile, 2 network credentials only
};

struct ProgramStart {
  std::string commandLine;
  std::string workingDirectory;  // empty: the current directory
  int32_t showFlag = 1;  // the window show command the program's first window is asked to use
  const RunAsCredentials* credentials = nullptr;  // nullptr: as the current user
};

// A started program whose end is awaited; dropping it releases the system's hold on it.
class StartedProcess {
 public:
  virtual ~StartedProcess() = default;
  // True once the program has ended, with its exit code.
  virtual bool HasExited(uint32_t& exitCode) = 0;
};

enum class StartStatus {
  kStarted,
  kFailed,           // errorText says why
  kRunAsUnavailable  // the system offers no way to start programs with other credentials
};

struct StartOutcome {
  StartStatus status = StartStatus::kFailed;
  uint32_t processId = 0;
  std::unique_ptr<StartedProcess> process;  // only when asked for and started
  std::string errorText;                    // the system's words for a failure
};

struct ProcessEntry {
  uint32_t processId = 0;
  std::string executableName;  // file name with extension, no folder
};

// Priority levels in the order scripts number them.
enum class ProcessPriority { kIdle, kBelowNormal, kNormal, kAboveNormal, kHigh, kRealTime };

class Processes {
 public:
  virtual ~Processes() = default;
  virtual StartOutcome Start(const ProgramStart& program, bool keepProcess) = 0;
  // False when the system would not give the list.
  virtual bool List(std::vector<ProcessEntry>& processes) = 0;
  // Ends the process with exit code 0.
  virtual bool Terminate(uint32_t processId) = 0;
  virtual bool SetPriority(uint32_t processId, ProcessPriority priority) = 0;
  // Grants this process the right to end the session; false when that was refused.
  virtual bool EnableShutdownPrivilege() = 0;
  // Ends the session with the system's exit bits (0 log off, 1 shut down, 2 reboot, 4 force,
  // 8 power off).
  virtual bool ExitSession(uint32_t flags) = 0;
  virtual bool IsAdministrator() = 0;
};

// The processes of the running system (one implementation per build).
Processes& HostProcesses();

}  // namespace tavrix
