#pragma once
// The few things the engine does for built-ins beyond their arguments and result: the run's
// error value and reports, waits with the run loop alive, variables and user functions by
// name, the AdLib function and script hotkeys, and the run's flags. ScriptEngine implements it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/variant.h"
#include "platform/window_id.h"

namespace tavrix {

struct FunctionDefinition;
class VariableTable;

// Values of RunState: running, stopping, and the waits of blocking built-ins.
enum RunStateCode : int32_t {
  kRunning = 0,
  kStopping = 1,
  kWaitDelay = 2,
  kWaitWindowExists = 3,
  kWaitWindowClosed = 4,
  kWaitWindowActive = 5,
  kWaitWindowNotActive = 6,
  kWaitProgramExit = 7,
  kWaitProcessExists = 8,
  kWaitProcessClosed = 9,
};

// The function AdLib runs between lines and during waits.
struct AdLibState {
  std::string function;  // upper case
  uint32_t interval = 250;
  uint32_t lastRun = 0;
  bool enabled = false;
  bool running = false;
};

inline constexpr size_t kScriptHotkeySlots = 64;

// A script hotkey: its slot number is the system hotkey's identifier.
struct ScriptHotkeySlot {
  bool used = false;
  uint32_t keyIdentifier = 0;  // modifier bits in the low word, virtual key in the high word
  std::string function;        // upper case
};

// What a blocking built-in waits for. The engine's wait loop checks it between its services
// (messages, script hotkeys, AdLib) until it is met, the time-out passes or the run stops.
class WaitCondition {
 public:
  virtual ~WaitCondition() = default;
  // The run state the engine holds while it waits for this condition.
  virtual RunStateCode Kind() const = 0;
  // True when the wait is over; `result` holds 1 and may be given another value to return.
  virtual bool Met(Variant& result) = 0;
  // False: each turn sleeps, checks the time-out, then the condition. True: each turn checks
  // the condition first and sleeps only when it is not met (a wait without a time-out).
  virtual bool CheckedBeforePause() const { return false; }
};

class ScriptServices {
 public:
  virtual ~ScriptServices() = default;

  // The error value the macro reads after the call.
  virtual void SetError(int32_t code) = 0;
  // Reports that stop the run: a numbered message with the current line and a column marker
  // (-1: none), a numbered message with a detail, a message of its own.
  virtual void ReportError(int messageNumber, int column) = 0;
  virtual void ReportErrorDetail(int messageNumber, std::string_view detail) = 0;
  virtual void ReportMessage(std::string_view message) = 0;

  virtual bool StopRequested() const = 0;
  virtual int32_t GetRunState() const = 0;
  virtual void SetBreakFlag(int32_t flag) = 0;
  // The window that stands for the engine's host program; 0 while it has none.
  virtual WindowId HostWindow() const = 0;

  // Pauses the script for `milliseconds` (kWaitDelay) while the loop's services run.
  virtual void Delay(uint32_t milliseconds) = 0;
  // Runs the wait loop until `condition` is met (its result, 1 by default) or the time-out
  // (0: none) passes or the run stops (0).
  virtual Variant Wait(WaitCondition& condition, uint32_t timeoutMilliseconds) = 0;

  virtual VariableTable& Variables() = 0;
  // The user function of that name in any letter case, or nullptr.
  virtual const FunctionDefinition* FindFunctionByName(std::string_view name) const = 0;
  // Runs a user function with no arguments in a new local scope; `result` is its return value.
  virtual void CallWithoutArguments(const FunctionDefinition& function, Variant& result) = 0;
  virtual AdLibState& AdLib() = 0;
  virtual std::array<ScriptHotkeySlot, kScriptHotkeySlots>& HotkeySlots() = 0;
};

// What the built-ins keep between calls (open files, the window search, the random generator,
// the credentials programs start with): defined by the built-ins and handed to the engine with
// their table. The engine only tells it when a script is prepared and brackets each nested
// execution, so that a function run in the middle of a call leaves the caller's state as it was.
class BuiltinState {
 public:
  virtual ~BuiltinState() = default;
  virtual void ScriptPrepared() = 0;
  virtual void NestedExecutionBegins() = 0;
  virtual void NestedExecutionEnds() = 0;
};

}  // namespace tavrix
