/*
 * Builds the stored name and command line of a robot's task and recognises them later. Every
 * comparison goes through AnsiEqualIgnoringCase, so case never matters. SchedulerTaskName strips
 * ".job" so that names with and without it compare equal in SameTaskName.
 */
#include "scheduler/scheduled_task.h"

#include "platform/ansi_text.h"

namespace tavrix {
namespace {

constexpr char kTaskPrefix[] = "Velmo_";
constexpr char kTaskExtension[] = ".job";
constexpr char kRunOption[] = "-a ";
constexpr std::size_t kRunOptionLength = 3;

bool HasTaskExtension(const std::string& name) {
  const std::size_t length = sizeof kTaskExtension - 1;
  // The name must be longer than ".job", so ".job" alone is kept whole; "X.JOB" also counts.
  return name.size() > length &&
         AnsiEqualIgnoringCase(name.substr(name.size() - length), kTaskExtension);
}

}  // namespace

std::string RobotTaskName(const std::string& robotName) {
  return kTaskPrefix + robotName + kTaskExtension;
}

std::string RobotTaskParameters(const std::string& robotName) { return kRunOption + robotName; }

std::string SchedulerTaskName(const std::string& taskName) {
  if (!HasTaskExtension(taskName)) return taskName;
  return taskName.substr(0, taskName.size() - (sizeof kTaskExtension - 1));
}

bool SameTaskName(const std::string& a, const std::string& b) {
  return AnsiEqualIgnoringCase(SchedulerTaskName(a), SchedulerTaskName(b));
}

bool IsRobotTaskParameters(const std::string& parameters, const std::string& robotName) {
  // Only the length is checked before the first three characters are cut off; those characters
  // themselves are never compared.
  return parameters.size() > kRunOptionLength - 1 &&
         AnsiEqualIgnoringCase(parameters.substr(kRunOptionLength), robotName);
}

const ScheduledTask* SelectRobotTask(const std::vector<ScheduledTask>& tasks,
                                     const std::string& application,
                                     const std::string& robotName) {
  // The tasks are searched in order, so with duplicates the first one wins.
  for (const ScheduledTask& task : tasks) {
    if (AnsiEqualIgnoringCase(task.application, application) &&
        IsRobotTaskParameters(task.parameters, robotName)) {
      return &task;
    }
  }
  return nullptr;
}

}  // namespace tavrix
