// tavrix-run: the command-line runner for robot files.

#include <cstring>
#include <iostream>

#include "cli/check_command.h"
#include "cli/run_command.h"
#include "platform/host_engine_services.h"
#include "platform/system_info.h"

namespace {

constexpr char kUsage[] = "usage: tavrix-run [--check | --globals] ROBOTFILE\n";

}  // namespace

int main(int argc, char** argv) {
  bool check = false;
  bool listGlobals = false;
  const char* path = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--check") == 0 && !check && !listGlobals) {
      check = true;
    } else if (std::strcmp(argv[i], "--globals") == 0 && !check && !listGlobals) {
      listGlobals = true;
    } else if (argv[i][0] != '-' && path == nullptr) {
      path = argv[i];
    } else {
      std::cerr << kUsage;
      return tavrix::kCheckUnreadable;
    }
  }
  if (path == nullptr) {
    std::cerr << kUsage;
    return tavrix::kCheckUnreadable;
  }
  return tavrix::RunRobotScript(path, check, tavrix::HostMessagePump(), tavrix::HostClock(),
                                tavrix::HostEnvironment(), tavrix::HostSystemInfo(),
                                tavrix::HostKeyboardInput(), tavrix::HostMouseInput(),
                                tavrix::HostScriptHotkeys(), std::cerr,
                                listGlobals ? &std::cout : nullptr);
}
