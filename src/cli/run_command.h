#pragma once
// tavrix-run ROBOTFILE: run the robot with its repeat options, printing error reports.

#include <ostream>
#include <string>

#include "cli/console_report_display.h"
#include "engine/script_engine.h"
#include "platform/engine_host.h"

namespace tavrix {

// The exit status after Ctrl+C or Ctrl+Break stopped the run, as shells report an interrupted
// command.
inline constexpr int kRunInterrupted = 130;

// Loads the script, prepares it and runs it from its first line, once or repeatedly as the
// robot's RepeatOption and RepeatTimes say; Ctrl+C or Ctrl+Break in the console stops the run
// as the robot's end key would. Returns 0 when the runs ended without an error report, 1 after
// one (printed to `errors`), 2 when the file cannot be read or has no [Script] section, and
// kRunInterrupted after a stop from the console. With `checkOnly`, every line is tokenised and
// the preparation checks (function definitions and called names) are made, but no line runs.
// With a `globals` stream, the global variables are listed there after the runs (also after an
// error report or a stop). The engine shows its reports on `host`'s display, which is
// `reports`; `errors` takes the messages of the runner itself.
int RunRobotScript(const std::string& path, bool checkOnly, const EngineHost& host,
                   const ConsoleReportDisplay& reports, const BuiltinLibrary& builtins,
                   std::ostream& errors, std::ostream* globals = nullptr);

}  // namespace tavrix
