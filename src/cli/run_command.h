#pragma once
// tavrix-run ROBOTFILE: run the robot's script once, printing error reports.

#include <ostream>
#include <string>

#include "platform/engine_host.h"

namespace tavrix {

// Loads the script, prepares it and runs it from its first line. Returns 0 when the run ended
// without an error report, 1 after one (printed to `errors`), 2 when the file cannot be read or
// has no [Script] section. With `checkOnly`, every line is tokenised and the preparation checks
// (function definitions and called names) are made, but no line runs. With a `globals` stream,
// the global variables are listed there after the run (also after an error report).
int RunRobotScript(const std::string& path, bool checkOnly, MessagePump& messages, Clock& clock,
                   const Environment& environment, const SystemInfo& system,
                   KeyboardInput& keyboard, MouseInput& mouse, ScriptHotkeyHost& hotkeys,
                   std::ostream& errors, std::ostream* globals = nullptr);

}  // namespace tavrix
