/*
 * Checks or runs a robot through a ScriptEngine. Check mode tokenises through CheckRobotScript,
 * then loads the store and calls Prepare without running a line. Run mode gives engine and store
 * to a RobotRunner inside a ConsoleStop scope, then lists globals when asked. The exit status
 * comes from reports.Count(), because that display counts every report the engine shows.
 */
#include "cli/run_command.h"

#include "app/engine_key_releaser.h"
#include "app/robot_runner.h"
#include "cli/check_command.h"
#include "cli/console_stop.h"
#include "cli/globals_listing.h"
#include "engine/script_engine.h"

namespace tavrix {

int RunRobotScript(const std::string& path, bool checkOnly, const EngineHost& host,
                   const ConsoleReportDisplay& reports, const BuiltinLibrary& builtins,
                   std::ostream& errors, std::ostream* globals) {
  if (checkOnly) {
    // Every lexical error first, then what preparation would refuse.
    int status = CheckRobotScript(path, host.environment, builtins.registry, errors);
    // A lexical error or an unreadable file ends the check here, so Prepare never sees such a
    // script.
    if (status != kCheckClean) return status;
  }
  ScriptLineStore store;
  if (!store.LoadRobotScript(path)) {
    errors << "tavrix-run: cannot read a [Script] section from " << path << "\n";
    return kCheckUnreadable;
  }

  VariableTable variables;
  ScriptEngine engine(store, variables, host, builtins);
  if (checkOnly) {
    // The index is built before Prepare, as CheckRobotScript builds it before tokenising.
    store.BuildIndex();
    engine.Prepare(path);
    return reports.Count() == 0 ? kCheckClean : kCheckFoundErrors;
  }

  // The runner loads the script afresh, with the robot's repeat options.
  EngineKeyReleaser keys(engine);
  RobotRunner runner(engine, store, keys);
  runner.TryAccept();  // the only run of this process
  bool interrupted;
  {
    // Pressed is read inside the scope; leaving the scope runs the destructor, which waits out any
    // press still reaching the runner, before the globals are listed.
    ConsoleStop consoleStop(runner);
    runner.RunRobot(path);
    interrupted = consoleStop.Pressed();
  }
  if (globals) ListGlobals(variables, *globals);
  // A console stop outranks reported errors: a run stopped after an error still exits with 130.
  if (interrupted) return kRunInterrupted;
  return reports.Count() == 0 ? kCheckClean : kCheckFoundErrors;
}

}  // namespace tavrix
