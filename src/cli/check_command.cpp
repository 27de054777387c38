#include "cli/check_command.h"

#include "engine/messages.h"
#include "engine/script_line_store.h"
#include "engine/tokeniser.h"

namespace tavrix {
namespace {

// Prints reports about the line being checked, in the format the engine shows them.
class PrintingReporter final : public ErrorReporter {
 public:
  PrintingReporter(const ScriptLineStore& store, std::ostream& out) : store_(store), out_(out) {}

  void SetLine(int32_t index) { index_ = index; }
  int ErrorCount() const { return errorCount_; }

  void ReportError(int messageNumber, int column) override {
    ++errorCount_;
    out_ << FormatErrorReport(store_.GetLineNumber(index_), *store_.GetLine(index_), column,
                              MessageText(messageNumber))
         << "\n\n";
  }

 private:
  const ScriptLineStore& store_;
  std::ostream& out_;
  int32_t index_ = 0;
  int errorCount_ = 0;
};

}  // namespace

int CheckRobotScript(const std::string& path, const Environment& environment,
                     const BuiltinRegistry& builtins, std::ostream& errors) {
  ScriptLineStore store;
  if (!store.LoadRobotScript(path)) {
    errors << "tavrix-run: cannot read a [Script] section from " << path << "\n";
    return kCheckUnreadable;
  }
  store.BuildIndex();

  PrintingReporter reporter(store, errors);
  // Environment strings are expanded only when a script turns the option on while it runs.
  const TokeniseContext context{reporter, environment, builtins, false};
  TokenList tokens;
  for (int32_t index = 1; index <= store.Count(); ++index) {
    reporter.SetLine(index);
    Tokenise(*store.GetLine(index), tokens, context);
  }
  return reporter.ErrorCount() == 0 ? kCheckClean : kCheckFoundErrors;
}

}  // namespace tavrix
