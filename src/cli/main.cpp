// tavrix-run: the command-line runner for robot files.

#include <cstring>
#include <iostream>

#include "builtins/builtin_shared_state.h"
#include "builtins/builtin_table.h"
#include "cli/action_commands.h"
#include "cli/check_command.h"
#include "cli/console_report_display.h"
#include "cli/run_command.h"
#include "platform/host_engine_services.h"
#include "platform/system_info.h"

namespace {

// Printed alone to stderr for a wrong command line, and to stdout followed by kHelp for --help.
constexpr char kUsage[] =
    "usage: tavrix-run [--check | --globals | --describe] ROBOTFILE\n"
    "       tavrix-run --compose FILE\n"
    "       tavrix-run --help\n";

constexpr char kHelp[] =
    "\n"
    "  ROBOTFILE              run the robot's script as Tavrix runs it, repeated as the robot\n"
    "                         says; Ctrl+C stops it as its end key would\n"
    "  --globals ROBOTFILE    run it, then list the global variables it left\n"
    "  --check ROBOTFILE      check every script line without running any\n"
    "  --describe ROBOTFILE   print the script as the editor's step list shows it, one step\n"
    "                         per line; \"Script line: \" and the line where it is no action\n"
    "  --compose FILE         read steps in that form, one per line, and print the script\n"
    "                         lines that saving them writes; descriptions of no action are\n"
    "                         left out\n"
    "\n"
    "Exit status: 0 done, 1 script errors reported, 2 a file that cannot be read or a wrong\n"
    "command line, 130 stopped by Ctrl+C or Ctrl+Break.\n";

// Run applies when no mode option is given.
enum class Mode { Run, Globals, Check, Describe, Compose };

struct ModeOption {
  const char* option;
  Mode mode;
};

// "--help" is not listed here. It is recognised only as the sole argument, so "--help FILE" counts
// as an unknown option and gets the usage text.
constexpr ModeOption kModeOptions[] = {{"--globals", Mode::Globals},
                                       {"--check", Mode::Check},
                                       {"--describe", Mode::Describe},
                                       {"--compose", Mode::Compose}};

// Returns 2, the status the help text gives for a wrong command line.
int Usage() {
  std::cerr << kUsage;
  return tavrix::kCheckUnreadable;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::cout << kUsage << kHelp;
    return tavrix::kCheckClean;
  }
  Mode mode = Mode::Run;
  bool modeGiven = false;
  const char* path = nullptr;
  // Options and the path may come in any order, so "FILE --check" works like "--check FILE".
  for (int i = 1; i < argc; ++i) {
    bool isModeOption = false;
    for (const ModeOption& option : kModeOptions) {
      if (std::strcmp(argv[i], option.option) != 0) continue;
      // A second mode option is refused even when it repeats the first, as in "--check --check".
      if (modeGiven) return Usage();
      mode = option.mode;
      modeGiven = isModeOption = true;
    }
    if (isModeOption) continue;
    // Every other argument that starts with '-', including a lone "-", is refused, so a path that
    // begins with '-' cannot be given.
    if (argv[i][0] == '-' || path != nullptr) return Usage();
    path = argv[i];
  }
  // This also covers a call with no arguments at all.
  if (path == nullptr) return Usage();

  // Describe and Compose need no engine and return here; the other modes go on to build the host.
  switch (mode) {
    case Mode::Describe: return tavrix::DescribeRobot(path, std::cout, std::cerr);
    case Mode::Compose: return tavrix::ComposeScript(path, std::cout, std::cerr);
    case Mode::Run:
    case Mode::Globals:
    case Mode::Check: break;
  }
  // The program's own choice of every port, and the built-ins it hands to the engine.
  using namespace tavrix;
  ConsoleReportDisplay reports(std::cerr);
  const EngineHost host{HostMessagePump(),   HostClock(),        reports,
                        HostEnvironment(),   HostSystemInfo(),   HostKeyboardInput(),
                        HostMouseInput(),    HostScriptHotkeys(), HostRegistry(),
                        HostProcesses(),     HostScreenPixels(), HostScriptWindows(),
                        HostWindowSystem(),  HostControlSystem()};
  // Declared in main's frame so that it outlives the RunRobotScript call that uses it.
  BuiltinSharedState builtinState;
  // Only Check sets checkOnly, and only Globals gets a globals stream. The reports display is
  // passed again beside the host so that the run can count what the engine showed.
  return RunRobotScript(path, mode == Mode::Check, host, reports,
                        {StandardBuiltins(), builtinState}, std::cerr,
                        mode == Mode::Globals ? &std::cout : nullptr);
}
