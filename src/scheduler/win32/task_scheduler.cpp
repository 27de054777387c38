/*
 * Wraps the Task Scheduler COM interfaces behind plain functions on ANSI task names and records.
 * Each public function opens its own SchedulerSession, which holds COM for the thread and an
 * ITaskScheduler for that one operation. Names and texts are converted between ANSI and wide
 * strings on the way. Triggers cross as the 48-byte record from TriggerRecord, copied byte for
 * byte into and out of TASK_TRIGGER, whose size the static_assert pins. Failures while reading
 * tasks are printed to standard output by Report.
 */
#include "scheduler/win32/task_scheduler.h"

#include <mstask.h>

#include <cstdio>
#include <cstring>

#include "platform/ansi_text.h"
#include "platform/win32/com_scope.h"
#include "platform/win32/system_text.h"
#include "scheduler/next_run_time.h"
#include "platform/win32/com_pointer.h"

namespace tavrix {
namespace {

static_assert(sizeof(TASK_TRIGGER) == kTriggerRecordSize, "the trigger record is 48 bytes");

// How many names one call of the task enumeration asks for.
constexpr ULONG kNamesPerBatch = 5;

std::string AnsiFromWide(const wchar_t* wide) {
  // The first call asks for the size including the terminator; 1 or less means an empty or
  // unconvertible string. For example, "abc" needs 4 and keeps 3 after pop_back.
  const int size = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string text(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide, -1, text.data(), size, nullptr, nullptr);
  text.pop_back();  // the terminator
  return text;
}

std::wstring InterfaceName(const std::string& taskName) {
  // Task names pass through SchedulerTaskName before they reach the scheduler, so each call here
  // uses the same form of a name.
  return WideFromAnsi(SchedulerTaskName(taskName));
}

void Report(const char* call, HRESULT result) {
  // Flushed at once so the line appears even if the program stops soon after.
  std::printf("Failed calling %s; error = 0x%lx\n", call, static_cast<unsigned long>(result));
  std::fflush(stdout);
}

TaskTime FromSystemTime(const SYSTEMTIME& time) {
  return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

// COM for the thread and the scheduler object, for one operation.
class SchedulerSession {
 public:
  SchedulerSession() {
    // The result is kept, not thrown. Every function here checks result() or goes through Open,
    // which does.
    result_ = CoCreateInstance(CLSID_CTaskScheduler, nullptr, CLSCTX_INPROC_SERVER,
                               IID_ITaskScheduler, scheduler_.OutVoid());
  }
  HRESULT result() const { return result_; }
  ITaskScheduler* operator->() const { return scheduler_.get(); }

  // Opens the task `name`; reports a failure when `report` is set.
  HRESULT Open(const std::string& name, ComPointer<ITask>& task, bool report = true) const {
    // A session whose scheduler could not be made returns that failure without touching the null
    // pointer.
    if (FAILED(result_)) return result_;
    const HRESULT result = scheduler_->Activate(InterfaceName(name).c_str(), IID_ITask,
                                                reinterpret_cast<IUnknown**>(task.Out()));
    if (FAILED(result) && report) Report("ITaskScheduler::Activate", result);
    return result;
  }

 private:
  // Declared before scheduler_, so COM is set up before the scheduler object is created and is
  // released only after it.
  ComScope com_;
  ComPointer<ITaskScheduler> scheduler_;
  HRESULT result_ = E_FAIL;
};

// Keeps the first failure of a sequence of calls.
class FirstFailure {
 public:
  void operator()(HRESULT result) {
    // Later failures are ignored: S_OK, then E_INVALIDARG, then E_FAIL leaves E_INVALIDARG.
    if (SUCCEEDED(result_) && FAILED(result)) result_ = result;
  }
  HRESULT result() const { return result_; }

 private:
  HRESULT result_ = S_OK;
};

std::string UserName() {
  // On success GetUserNameA counts the terminator, so "abc" gives 4 and the lambda returns 3. When
  // the buffer is short, it returns the size needed.
  return QueryText([](char* buffer, DWORD size) -> DWORD {
    DWORD length = size;
    if (GetUserNameA(buffer, &length)) return length > 0 ? length - 1 : 0;  // counts the end
    return GetLastError() == ERROR_INSUFFICIENT_BUFFER ? length : 0;
  });
}

HRESULT FillTask(ITask& task, const ScheduledTask& record) {
  FirstFailure check;
  check(task.SetApplicationName(WideFromAnsi(record.application).c_str()));
  if (!record.parameters.empty()) {
    check(task.SetParameters(WideFromAnsi(record.parameters).c_str()));
  }
  if (!record.workingDirectory.empty()) {
    check(task.SetWorkingDirectory(WideFromAnsi(record.workingDirectory).c_str()));
  }
  uint32_t flags = record.flags;
  if (record.ntFamily) {
    if (!record.accountName.empty()) {
      check(task.SetAccountInformation(WideFromAnsi(record.accountName).c_str(),
                                       WideFromAnsi(record.password).c_str()));
    } else {
      // The current user, who must be logged on: no password is kept.
      check(task.SetAccountInformation(WideFromAnsi(UserName()).c_str(), nullptr));
      flags = TASK_FLAG_RUN_ONLY_IF_LOGGED_ON;
    }
  }
  if (!record.comment.empty()) check(task.SetComment(WideFromAnsi(record.comment).c_str()));
  // Every task on an NT-family system is made interactive, whichever account runs it.
  if (record.ntFamily) flags |= TASK_FLAG_INTERACTIVE;
  check(task.SetFlags(flags));
  // A new task runs at normal priority; a system that cannot set priorities (Wine answers
  // E_NOTIMPL) still runs it so, which is what was asked.
  const HRESULT priority = task.SetPriority(record.priority);
  // E_NOTIMPL counts as a failure only when a priority other than normal was asked for.
  if (priority != E_NOTIMPL || record.priority != kNormalPriorityClass) check(priority);
  // A zero run time or zero idle minutes leaves that setting as the new task has it.
  if (record.maxRunTimeMilliseconds != 0) check(task.SetMaxRunTime(record.maxRunTimeMilliseconds));
  if (record.idleMinutes != 0) {
    check(task.SetIdleWait(record.idleMinutes, record.idleDeadlineMinutes));
  }
  for (const TaskTrigger& trigger : record.triggers) {
    // Once any call has failed no further trigger is added, and the loop also stops when no
    // trigger object came back.
    if (FAILED(check.result())) break;
    WORD index = 0;
    ComPointer<ITaskTrigger> created;
    check(task.CreateTrigger(&index, created.Out()));
    if (!created) break;
    TASK_TRIGGER system = {};
    const TriggerRecordBytes bytes = TriggerRecord(trigger);
    // The record's own size field, 48, fills cbTriggerSize.
    std::memcpy(&system, bytes.data(), bytes.size());
    check(created->SetTrigger(&system));
  }
  return check.result();
}

// A text that `get(LPWSTR*)` hands out; empty when it fails.
template <typename Get>
std::string ReadText(Get get) {
  ComText text;
  if (FAILED(get(text.Out()))) return {};
  return AnsiFromWide(text.get());
}

// The task `name` as a record; nothing when its triggers cannot be read.
std::optional<ScheduledTask> LoadTask(const SchedulerSession& scheduler,
                                      const std::string& name) {
  ComPointer<ITask> task;
  if (FAILED(scheduler.Open(name, task))) return std::nullopt;
  ScheduledTask record;
  record.taskName = name;
  record.ntFamily = IsNtFamily();
  record.application = ReadText([&](LPWSTR* text) { return task->GetApplicationName(text); });
  record.comment = ReadText([&](LPWSTR* text) { return task->GetComment(text); });
  record.accountName = ReadText([&](LPWSTR* text) { return task->GetAccountInformation(text); });
  record.parameters = ReadText([&](LPWSTR* text) { return task->GetParameters(text); });
  record.workingDirectory = ReadText([&](LPWSTR* text) { return task->GetWorkingDirectory(text); });
  // Fields whose getter fails keep the record's defaults; only trigger failures reject the task.
  DWORD value = 0;
  if (SUCCEEDED(task->GetFlags(&value))) record.flags = value;
  if (SUCCEEDED(task->GetPriority(&value))) record.priority = value;
  if (SUCCEEDED(task->GetMaxRunTime(&value))) record.maxRunTimeMilliseconds = value;
  WORD idleMinutes = 0;
  WORD idleDeadline = 0;
  if (SUCCEEDED(task->GetIdleWait(&idleMinutes, &idleDeadline))) {
    record.idleMinutes = idleMinutes;
    record.idleDeadlineMinutes = idleDeadline;
  }
  WORD count = 0;
  HRESULT result = task->GetTriggerCount(&count);
  if (FAILED(result)) {
    Report("ITask::GetTriggerCount", result);
    return std::nullopt;
  }
  for (WORD index = 0; index < count; ++index) {
    ComPointer<ITaskTrigger> trigger;
    result = task->GetTrigger(index, trigger.Out());
    if (FAILED(result)) {
      Report("ITask::GetTrigger", result);
      return std::nullopt;
    }
    TASK_TRIGGER system = {};
    // The size field must be filled in before the call fills the rest of the structure.
    system.cbTriggerSize = sizeof system;
    result = trigger->GetTrigger(&system);
    if (FAILED(result)) {
      Report("ITaskTrigger::GetTrigger", result);
      return std::nullopt;
    }
    TriggerRecordBytes bytes;
    std::memcpy(bytes.data(), &system, bytes.size());
    record.triggers.push_back(TriggerFromRecord(bytes));
  }
  return record;
}

}  // namespace

HRESULT CreateScheduledTask(const ScheduledTask& task, const std::string& name,
                            bool failIfExists) {
  // A task needs a name and a program; without them no session is even opened.
  if (name.empty() || task.application.empty()) return E_FAIL;
  SchedulerSession scheduler;
  if (FAILED(scheduler.result())) return scheduler.result();
  const std::wstring wideName = InterfaceName(name);
  {
    ComPointer<ITask> existing;
    // The existing task is opened quietly, since its absence is the usual case. NewWorkItem does
    // not take a name already in use, so the old task is deleted first.
    if (SUCCEEDED(scheduler.Open(name, existing, false))) {
      if (failIfExists) return HRESULT_FROM_WIN32(ERROR_FILE_EXISTS);
      const HRESULT deleted = scheduler->Delete(wideName.c_str());
      if (FAILED(deleted)) return deleted;
    }
  }
  // The block above has already released the existing task before the new one is made.
  ComPointer<ITask> created;
  HRESULT result = scheduler->NewWorkItem(wideName.c_str(), CLSID_CTask, IID_ITask,
                                          reinterpret_cast<IUnknown**>(created.Out()));
  if (FAILED(result)) return result;
  result = FillTask(*created.get(), task);
  if (FAILED(result)) return result;
  ComPointer<IPersistFile> file;
  result = created->QueryInterface(IID_IPersistFile, file.OutVoid());
  if (FAILED(result)) return result;
  // Nothing is written until the task is saved. A null name saves it to its own file, and TRUE
  // makes that file current.
  return file->Save(nullptr, TRUE);
}

std::vector<ScheduledTask> ListScheduledTasks() {
  std::vector<ScheduledTask> tasks;
  SchedulerSession scheduler;
  if (FAILED(scheduler.result())) return tasks;
  ComPointer<IEnumWorkItems> items;
  if (FAILED(scheduler->Enum(items.Out())) || !items) return tasks;
  for (;;) {
    LPWSTR* names = nullptr;
    ULONG fetched = 0;
    const HRESULT result = items->Next(kNamesPerBatch, &names, &fetched);
    if (FAILED(result) || names == nullptr) break;
    for (ULONG i = 0; i < fetched; ++i) {
      const std::string name = AnsiFromWide(names[i]);
      // Each name is freed once converted, and the array holding them after the batch.
      CoTaskMemFree(names[i]);
      // Tasks whose triggers cannot be read are left out of the list.
      if (std::optional<ScheduledTask> task = LoadTask(scheduler, name)) {
        tasks.push_back(std::move(*task));
      }
    }
    CoTaskMemFree(names);
    if (result != S_OK) break;  // S_FALSE: the last batch
  }
  return tasks;
}

std::optional<ScheduledTask> FindRobotTask(const std::string& robotName,
                                           const std::string& application) {
  const std::vector<ScheduledTask> tasks = ListScheduledTasks();
  // SelectRobotTask points into the local vector, so the task is copied out before the vector
  // goes.
  const ScheduledTask* task = SelectRobotTask(tasks, application, robotName);
  if (!task) return std::nullopt;
  return *task;
}

std::optional<ScheduledTask> FindRobotTask(const std::string& robotName) {
  return FindRobotTask(robotName, RunningProgramPath());
}

HRESULT GetTaskStatus(const std::string& name) {
  SchedulerSession scheduler;
  ComPointer<ITask> task;
  // Open checks the session's result, so a failed session returns its failure here.
  HRESULT result = scheduler.Open(name, task);
  if (FAILED(result)) return result;
  HRESULT status = E_FAIL;
  result = task->GetStatus(&status);
  // Returns either the failure of a call or the task's status, which is itself an HRESULT.
  return FAILED(result) ? result : status;
}

TaskTime GetNextRunTime(const std::string& name) {
  // Worked out from the task's triggers rather than asked of ITask::GetNextRunTime, which under
  // Wine never returns for a weekly trigger of every other week.
  SchedulerSession scheduler;
  const std::optional<ScheduledTask> task = LoadTask(scheduler, name);
  // A task that cannot be read, or is disabled, has no next run and gives an empty TaskTime.
  if (!task || (task->flags & TASK_FLAG_DISABLED) != 0) return {};
  return NextRunTime(task->triggers, LocalTimeNow());
}

TaskTime GetLastRunTime(const std::string& name) {
  SchedulerSession scheduler;
  ComPointer<ITask> task;
  if (FAILED(scheduler.Open(name, task))) return {};
  SYSTEMTIME time = {};
  // Only S_OK gives a time. Other success codes, such as for a task that has never run, give an
  // empty TaskTime.
  if (task->GetMostRecentRunTime(&time) != S_OK) return {};
  return FromSystemTime(time);
}

std::string GetTriggerText(const std::string& name, int index) {
  SchedulerSession scheduler;
  ComPointer<ITask> task;
  if (FAILED(scheduler.Open(name, task))) return {};
  WORD count = 0;
  HRESULT result = task->GetTriggerCount(&count);
  if (FAILED(result)) {
    Report("ITask::GetTriggerCount", result);
    return {};
  }
  // An index out of range, including any index for a task with no triggers, gives an empty text.
  if (index < 0 || index >= count) return {};
  const WORD trigger = static_cast<WORD>(index);
  ComText text;
  result = task->GetTriggerString(trigger, text.Out());
  if (SUCCEEDED(result)) return AnsiFromWide(text.get());
  Report("ITask::GetTriggerString", result);
  // The system cannot say it (Wine has no such text): the program describes the trigger.
  ComPointer<ITaskTrigger> source;
  if (FAILED(task->GetTrigger(trigger, source.Out()))) return {};
  TASK_TRIGGER system = {};
  system.cbTriggerSize = sizeof system;
  if (FAILED(source->GetTrigger(&system))) return {};
  TriggerRecordBytes bytes;
  std::memcpy(bytes.data(), &system, bytes.size());
  return DescribeTrigger(TriggerFromRecord(bytes));
}

HRESULT EditTask(const std::string& name, HWND owner) {
  SchedulerSession scheduler;
  ComPointer<ITask> task;
  const HRESULT result = scheduler.Open(name, task);
  if (FAILED(result)) return result;
  // EditWorkItem shows the system's property pages for the task over owner, and its result is
  // returned as is.
  return task->EditWorkItem(owner, 0);
}

HRESULT DeleteTask(const std::string& name) {
  SchedulerSession scheduler;
  if (FAILED(scheduler.result())) return scheduler.result();
  return scheduler->Delete(InterfaceName(name).c_str());
}

std::string RunningProgramPath() {
  return QueryText([](char* buffer, DWORD size) { return GetModuleFileNameA(nullptr, buffer, size); });
}

std::string CurrentFolder() {
  return QueryText([](char* buffer, DWORD size) { return GetCurrentDirectoryA(size, buffer); });
}

// The high bit of GetVersion is set only on systems outside the NT family.
bool IsNtFamily() { return (GetVersion() & 0x80000000u) == 0; }

TaskTime LocalTimeNow() {
  SYSTEMTIME now = {};
  GetLocalTime(&now);
  return FromSystemTime(now);
}

}  // namespace tavrix
