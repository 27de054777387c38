#include "app/robot_runner.h"

#include "app/robot_file.h"
#include "platform/host_files.h"

namespace tavrix {

bool RobotRunner::TryAccept() {
  bool idle = false;
  if (!RunningFlag.compare_exchange_strong(idle, true)) return false;
  // Cleared here rather than when the run begins, so that an end key pressed while a worker
  // thread is still starting the accepted run stops that run.
  RepeatStopFlag.store(false);
  return true;
}

void RobotRunner::RequestStop() {
  // RepeatStopFlag first: RunRobot reads it after preparation has cleared the StopFlag, so a
  // request that preparation overtook is still seen.
  RepeatStopFlag.store(true);
  engine_.SetStop();
}

bool RobotRunner::RunRobot(const std::string& path) {
  Robot robot;
  LoadRobot(robot, path);  // an unreadable file gives zero repetitions

  store_.Clear();
  store_.LoadRobotScript(path);
  store_.BuildIndex();
  // Without a line there is nothing to repeat: even "until stopped" ends at once instead of
  // spinning on empty executions until the end key.
  if (store_.Count() == 0) {
    Finish();
    return true;
  }
  if (engine_.Prepare(path) != 0) {
    Finish();
    return false;
  }
  if (RepeatStopFlag.load()) engine_.SetStop();  // stopped between acceptance and preparation

  const std::string startDirectory = CurrentDirectory();
  Repeat(robot.RepeatOption, robot.RepeatTimes);
  if (!startDirectory.empty()) ChangeCurrentDirectory(startDirectory);
  Finish();
  return true;
}

void RobotRunner::Repeat(int32_t repeatOption, int32_t repeatTimes) {
  // An error or Exit ends one repetition only. After the program's quit message every
  // execution ends at once, so the repetitions end too rather than spin.
  if (repeatOption == 1) {
    do {
      engine_.Execute(1, true);
    } while (!engine_.StopRequested() && !engine_.ShuttingDown());
    return;
  }
  for (int32_t done = 0; done < repeatTimes; ++done) {
    engine_.Execute(1, true);
    if (RepeatStopFlag.load() || engine_.ShuttingDown()) return;
  }
}

void RobotRunner::Finish() {
  store_.Clear();
  keys_.ReleaseHeldKeys();
  // Last, so that the next run cannot begin before this one has let go of everything.
  RunningFlag.store(false);
}

}  // namespace tavrix
