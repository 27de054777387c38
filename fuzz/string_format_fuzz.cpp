// STRINGFORMAT with an arbitrary format and values: the input is split at NUL bytes into the
// format and up to 32 values; a value whose first byte is odd is read as a number made of the
// next eight bytes, the others are text.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "builtins/builtin_shared_state.h"
#include "builtins/builtin_table.h"
#include "engine/script_engine.h"
#include "platform/sim/sim_control_system.h"
#include "platform/sim/sim_engine_host.h"
#include "platform/sim/sim_environment.h"
#include "platform/sim/sim_keyboard.h"
#include "platform/sim/sim_mouse.h"
#include "platform/sim/sim_processes.h"
#include "platform/sim/sim_registry.h"
#include "platform/sim/sim_screen.h"
#include "platform/sim/sim_script_hotkeys.h"
#include "platform/sim/sim_script_windows.h"
#include "platform/sim/sim_system_info.h"
#include "platform/sim/sim_window_system.h"

namespace {

// A piece becomes a number only when its first byte is odd and it has at least nine bytes, since a
// double needs eight bytes after the first; an odd three-byte piece therefore stays text.
tavrix::Variant ValueFrom(std::string_view piece) {
  if (!piece.empty() && (piece[0] & 1) && piece.size() >= 9) {
    double number = 0;
    std::memcpy(&number, piece.data() + 1, sizeof number);
    return tavrix::Variant::Number(number);
  }
  return tavrix::Variant::String(std::string(piece));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavrix;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<Variant> arguments;
  size_t start = 0;
  // At most 33 pieces are taken: the format plus 32 values. Because the loop runs while start is
  // at most the size, a trailing NUL yields one last empty piece ("a\0" gives "a" and ""), and
  // empty input yields one empty format.
  while (start <= input.size() && arguments.size() < 33) {
    size_t end = input.find('\0', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view piece = input.substr(start, end - start);
    // The first piece is always kept as the format text, whatever its first byte.
    arguments.push_back(arguments.empty() ? Variant::String(std::string(piece)) : ValueFrom(piece));
    start = end + 1;
  }

  // The sim host and engine are built once per fuzzing process and reused by every input; the line
  // store stays empty because only the built-in is called.
  static ScriptLineStore store;
  static VariableTable variables;
  static SimMessagePump messages;
  static SimClock clock;
  static SimReportDisplay reports;
  static SimEnvironment environment;
  static SimSystemInfo system;
  static SimKeyboard keyboard(clock);
  static SimMouse mouse(clock);
  static SimScriptHotkeys hotkeys;
  static SimRegistry registry;
  static SimProcesses processes;
  static SimScreen screen(1280, 1024);
  static SimScriptWindows popups;
  static SimWindowSystem desktop;
  static SimControlSystem controls(desktop);
  static BuiltinSharedState builtinState;
  static ScriptEngine engine(store, variables,
                             {messages, clock, reports, environment, system, keyboard, mouse,
                              hotkeys, registry, processes, screen, popups, desktop, controls},
                             {StandardBuiltins(), builtinState});
  // The built-in's index is looked up once and reused for every input.
  static const int stringFormat = StandardBuiltins().Find("STRINGFORMAT");
  Variant result;
  // The result is discarded; only the call itself completing matters here.
  engine.CallBuiltin(stringFormat, arguments, result);
  // Reports are cleared because the static display would otherwise keep collecting them from every
  // input.
  reports.reports.clear();
  return 0;
}
