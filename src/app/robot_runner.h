#pragma once
// Running a robot: its script loaded into the line store, prepared, and executed once or again
// and again as the robot's repeat options say, until its end key stops it. The program's
// window thread, its hotkey worker threads and tavrix-run all run robots through one runner.

#include <atomic>
#include <string>

#include "app/held_key_releaser.h"
#include "engine/script_engine.h"
#include "engine/script_line_store.h"

namespace tavrix {

class RobotRunner {
 public:
  // The engine and the store live for the whole program, so a run finds the globals, tags and
  // options that earlier runs left.
  RobotRunner(ScriptEngine& engine, ScriptLineStore& store, HeldKeyReleaser& keys)
      : engine_(engine), store_(store), keys_(keys) {}
  RobotRunner(const RobotRunner&) = delete;
  RobotRunner& operator=(const RobotRunner&) = delete;

  // Claims the one run that may exist, from any thread: false while another run is accepted
  // or in progress. An accepted request forgets stop requests made before it, and must be
  // followed by RunRobot, on this thread or another.
  bool TryAccept();

  // Runs the robot file at `path` for an accepted request, on the calling thread. Returns
  // false when the engine refused to prepare the script (its report already shown), true
  // after the runs. However it ends, the store is left empty, the keys the run held are
  // released and the runner is free for the next request.
  bool RunRobot(const std::string& path);

  // What an end key does: the run stops before its next line and no further repetition
  // starts. Callable from any thread, and from a signal handler: it only stores to lock-free
  // atomics.
  void RequestStop();

  bool Running() const { return RunningFlag.load(); }

 private:
  // Executes the prepared script as often as the repeat options ask.
  void Repeat(int32_t repeatOption, int32_t repeatTimes);
  // Empties the store, releases held keys and frees the runner.
  void Finish();

  ScriptEngine& engine_;
  ScriptLineStore& store_;
  HeldKeyReleaser& keys_;
  std::atomic<bool> RunningFlag{false};
  std::atomic<bool> RepeatStopFlag{false};

  static_assert(std::atomic<bool>::is_always_lock_free);
};

}  // namespace tavrix
