// Processes on the native build: programs start through fork and exec with their command line
// split into words, the list comes from /proc, and ending a process is a kill signal. Ending
// the session is refused: a test run must never do it.

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/processes.h"

namespace tavrix {
namespace {

// Words as a Windows command line separates them: spaces outside double quotes.
std::vector<std::string> CommandWords(const std::string& commandLine) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  bool inWord = false;
  for (char c : commandLine) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

// Collects the child when it ends, so that no finished program lingers in the process table.
void ReapInBackground(pid_t child) {
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

class PosixStartedProcess final : public StartedProcess {
 public:
  explicit PosixStartedProcess(pid_t child) : child_(child) {}
  ~PosixStartedProcess() override {
    if (!reaped_) ReapInBackground(child_);
  }
  PosixStartedProcess(const PosixStartedProcess&) = delete;
  PosixStartedProcess& operator=(const PosixStartedProcess&) = delete;

  bool HasExited(uint32_t& exitCode) override {
    if (!reaped_) {
      int status = 0;
      if (waitpid(child_, &status, WNOHANG) != child_) return false;
      reaped_ = true;
      // A program ended by a signal reports it as shells do.
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    exitCode = exitCode_;
    return true;
  }

 private:
  pid_t child_;
  bool reaped_ = false;
  uint32_t exitCode_ = 0;
};

std::string ExecutableNameOf(const std::string& processFolder) {
  std::vector<char> target(4096);
  const ssize_t length =
      readlink((processFolder + "/exe").c_str(), target.data(), target.size() - 1);
  if (length > 0) {
    std::string path(target.data(), static_cast<size_t>(length));
    return path.substr(path.find_last_of('/') + 1);
  }
  // Other users' processes hide their executable; their short command name still shows.
  std::string name;
  std::getline(std::ifstream(processFolder + "/comm"), name);
  return name;
}

int NiceValue(ProcessPriority priority) {
  switch (priority) {
    case ProcessPriority::kIdle: return 19;
    case ProcessPriority::kBelowNormal: return 10;
    case ProcessPriority::kNormal: return 0;
    case ProcessPriority::kAboveNormal: return -5;
    case ProcessPriority::kHigh: return -10;
    case ProcessPriority::kRealTime: return -20;
  }
  return 0;
}

class PosixProcesses final : public Processes {
 public:
  StartOutcome Start(const ProgramStart& program, bool keepProcess) override {
    StartOutcome outcome;
    if (program.credentials) {
      outcome.status = StartStatus::kRunAsUnavailable;
      return outcome;
    }
    std::vector<std::string> words = CommandWords(program.commandLine);
    if (words.empty()) {
      outcome.errorText = std::strerror(ENOENT);
      return outcome;
    }
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // The child reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
      outcome.errorText = std::strerror(errno);
      return outcome;
    }
    const pid_t child = fork();
    if (child == 0) {
      int failure = 0;
      if (!program.workingDirectory.empty() && chdir(program.workingDirectory.c_str()) != 0) {
        failure = errno;
      } else {
        execvp(arguments[0], arguments.data());
        failure = errno;
      }
      if (write(report[1], &failure, sizeof(failure)) < 0) _exit(127);
      _exit(127);
    }
    close(report[1]);
    if (child < 0) {
      outcome.errorText = std::strerror(errno);
      close(report[0]);
      return outcome;
    }
    int failure = 0;
    ssize_t got;
    while ((got = read(report[0], &failure, sizeof(failure))) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (got == sizeof(failure)) {
      int status = 0;
      waitpid(child, &status, 0);
      outcome.errorText = std::strerror(failure);
      return outcome;
    }
    outcome.status = StartStatus::kStarted;
    outcome.processId = static_cast<uint32_t>(child);
    if (keepProcess) {
      outcome.process = std::make_unique<PosixStartedProcess>(child);
    } else {
      ReapInBackground(child);
    }
    return outcome;
  }

  bool List(std::vector<ProcessEntry>& processes) override {
    processes.clear();
    DIR* folder = opendir("/proc");
    if (folder == nullptr) return false;
    while (const dirent* entry = readdir(folder)) {
      char* end = nullptr;
      const unsigned long id = std::strtoul(entry->d_name, &end, 10);
      if (end == entry->d_name || *end != '\0') continue;
      processes.push_back({static_cast<uint32_t>(id),
                           ExecutableNameOf(std::string("/proc/") + entry->d_name)});
    }
    closedir(folder);
    return true;
  }

  bool Terminate(uint32_t processId) override {
    // 0 and numbers beyond the largest identifier would name whole process groups.
    return processId != 0 && processId <= 0x7fffffffu &&
           kill(static_cast<pid_t>(processId), SIGKILL) == 0;
  }

  bool SetPriority(uint32_t processId, ProcessPriority priority) override {
    return setpriority(PRIO_PROCESS, static_cast<id_t>(processId), NiceValue(priority)) == 0;
  }

  bool EnableShutdownPrivilege() override { return false; }
  bool ExitSession(uint32_t) override { return false; }
  bool IsAdministrator() override { return geteuid() == 0; }
};

}  // namespace

Processes& HostProcesses() {
  static PosixProcesses processes;
  return processes;
}

}  // namespace tavrix
