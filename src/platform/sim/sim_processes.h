#pragma once
// Processes held in memory, for tests: a list that changes as it is read, programs that are
// recorded when started and end after a given number of polls, and the session-end requests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/processes.h"

namespace tavrix {

class SimProcesses final : public Processes {
 public:
  struct Process {
    ProcessEntry entry;
    int appearsAtListing = 0;  // the first listing (counted from 0) that shows it
    int endsAtListing = -1;    // the first listing that no longer shows it; -1 never
    ProcessPriority priority = ProcessPriority::kNormal;
  };
  struct Started {
    ProgramStart program;  // credentials copied into `credentials` below
    bool asOtherUser = false;
    RunAsCredentials credentials;
  };

  StartOutcome Start(const ProgramStart& program, bool keepProcess) override {
    StartOutcome outcome;
    Started record{program, program.credentials != nullptr, {}};
    record.program.credentials = nullptr;
    if (program.credentials) record.credentials = *program.credentials;
    started.push_back(record);
    if (program.credentials && !runAsAvailable) {
      outcome.status = StartStatus::kRunAsUnavailable;
      return outcome;
    }
    if (!startSucceeds) {
      outcome.errorText = startErrorText;
      return outcome;
    }
    outcome.status = StartStatus::kStarted;
    outcome.processId = nextProcessId++;
    if (keepProcess) outcome.process = std::make_unique<Program>(exitCode, pollsUntilExit);
    return outcome;
  }

  bool List(std::vector<ProcessEntry>& list) override {
    list.clear();
    const int listing = listings++;
    if (!listAvailable) return false;
    for (const Process& process : processes) {
      if (Shown(process, listing)) list.push_back(process.entry);
    }
    return true;
  }

  bool Terminate(uint32_t processId) override {
    for (Process& process : processes) {
      if (process.entry.processId == processId && Shown(process, listings)) {
        process.endsAtListing = listings;
        terminated.push_back(processId);
        return true;
      }
    }
    return false;
  }

  bool SetPriority(uint32_t processId, ProcessPriority priority) override {
    for (Process& process : processes) {
      if (process.entry.processId == processId) {
        process.priority = priority;
        return true;
      }
    }
    return false;
  }

  bool EnableShutdownPrivilege() override {
    privilegeAsked = true;
    return privilegeGranted;
  }
  bool ExitSession(uint32_t flags) override {
    sessionEnds.push_back(flags);
    return true;
  }
  bool IsAdministrator() override { return administrator; }

  // What the test sets.
  std::vector<Process> processes;
  bool listAvailable = true;
  bool startSucceeds = true;
  std::string startErrorText = "The system cannot find the file specified.";
  bool runAsAvailable = true;
  uint32_t exitCode = 0;
  int pollsUntilExit = 0;  // polls that still find a started program running
  bool privilegeGranted = true;
  bool administrator = false;
  uint32_t nextProcessId = 500;

  // What the test reads.
  std::vector<Started> started;
  std::vector<uint32_t> terminated;
  std::vector<uint32_t> sessionEnds;  // the flags of each request
  bool privilegeAsked = false;
  int listings = 0;

 private:
  class Program final : public StartedProcess {
   public:
    Program(uint32_t exitCode, int pollsUntilExit)
        : exitCode_(exitCode), pollsLeft_(pollsUntilExit) {}
    bool HasExited(uint32_t& exitCode) override {
      if (pollsLeft_ > 0) {
        --pollsLeft_;
        return false;
      }
      exitCode = exitCode_;
      return true;
    }

   private:
    uint32_t exitCode_;
    int pollsLeft_;
  };

  static bool Shown(const Process& process, int listing) {
    return listing >= process.appearsAtListing &&
           (process.endsAtListing < 0 || listing < process.endsAtListing);
  }
};

}  // namespace tavrix
