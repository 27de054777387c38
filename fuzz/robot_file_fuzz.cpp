// A robot file of arbitrary bytes: LoadRobot and LoadRobotScript read it or refuse it, never
// crash; a robot that loads is written again and reads back the same (the enable flag as a
// flag: any number but 0 is written as 1).

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/robot_file.h"
#include "engine/script_line_store.h"

namespace {

// A scratch folder of this process's own, with the robot's file in it; in memory where the
// system offers it, since every input is written and read back several times.
const std::string& ScratchFolder() {
  static const std::string folder = [] {
    struct stat shared_memory {};
    const std::string root = stat("/dev/shm", &shared_memory) == 0 ? "/dev/shm" : "/tmp";
    std::string made = root + "/tavrix-fuzz-robot-" + std::to_string(getpid());
    mkdir(made.c_str(), 0700);
    return made;
  }();
  return folder;
}

void WriteBytes(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

bool SameRobot(const tavrix::Robot& a, const tavrix::Robot& b) {
  return a.Name == b.Name && a.StartKey == b.StartKey && a.EndKey == b.EndKey &&
         a.Description == b.Description && (a.Enable != 0) == (b.Enable != 0) &&
         a.RepeatOption == b.RepeatOption && a.RepeatTimes == b.RepeatTimes &&
         a.Script == b.Script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = ScratchFolder() + "/robot.txt";
  WriteBytes(path, data, size);

  tavrix::ScriptLineStore store;
  store.LoadRobotScript(path);
  store.BuildIndex();

  tavrix::Robot robot;
  if (!tavrix::LoadRobot(robot, path)) return 0;
  if (!tavrix::SaveRobot(robot, ScratchFolder())) std::abort();
  tavrix::Robot again;
  if (!tavrix::LoadRobot(again, path) || !SameRobot(robot, again)) std::abort();
  return 0;
}
