#include "cli/run_command.h"

#include "cli/check_command.h"
#include "cli/globals_listing.h"
#include "engine/script_engine.h"

namespace tavrix {
namespace {

// Error reports go to the console, each followed by an empty line.
class ConsoleReportDisplay final : public ReportDisplay {
 public:
  explicit ConsoleReportDisplay(std::ostream& out) : out_(out) {}
  void ShowError(std::string_view, std::string_view text) override {
    out_ << text << "\n\n";
    ++count_;
  }
  int Count() const { return count_; }

 private:
  std::ostream& out_;
  int count_ = 0;
};

}  // namespace

int RunRobotScript(const std::string& path, bool checkOnly, MessagePump& messages, Clock& clock,
                   const Environment& environment, const SystemInfo& system,
                   KeyboardInput& keyboard, MouseInput& mouse, ScriptHotkeyHost& hotkeys,
                   std::ostream& errors, std::ostream* globals) {
  if (checkOnly) {
    // Every lexical error first, then what preparation would refuse.
    int status = CheckRobotScript(path, environment, errors);
    if (status != kCheckClean) return status;
  }
  ScriptLineStore store;
  if (!store.LoadRobotScript(path)) {
    errors << "tavrix-run: cannot read a [Script] section from " << path << "\n";
    return kCheckUnreadable;
  }
  store.BuildIndex();

  VariableTable variables;
  ConsoleReportDisplay reports(errors);
  ScriptEngine engine(store, variables, {messages, clock, reports, environment, system, keyboard, mouse, hotkeys});
  if (engine.Prepare(path) == 0 && !checkOnly) engine.Execute(1, true);
  if (globals && !checkOnly) ListGlobals(variables, *globals);
  return reports.Count() == 0 ? kCheckClean : kCheckFoundErrors;
}

}  // namespace tavrix
