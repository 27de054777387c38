// The tokeniser on arbitrary line text, with and without "%name%" expansion: it either gives a
// token list ending in EndOfLine or reports one lexical error with a column inside the line.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "builtins/builtin_table.h"
#include "engine/tokeniser.h"
#include "platform/sim/sim_environment.h"

namespace {

class CheckingReporter final : public tavrix::ErrorReporter {
 public:
  explicit CheckingReporter(size_t lineLength) : lineLength_(lineLength) {}
  void ReportError(int, int column) override {
    if (column < -1 || column > static_cast<int>(lineLength_)) std::abort();
  }

 private:
  size_t lineLength_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tavrix::SimEnvironment environment = [] {
    tavrix::SimEnvironment made;
    made.Set("PATH", "C:\\Windows");
    made.Set("LONG", std::string(5000, 'x'));
    return made;
  }();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckingReporter reporter(size);
  tavrix::TokenList tokens;
  const tavrix::BuiltinRegistry& builtins = tavrix::StandardBuiltins();
  for (const bool expand : {false, true}) {
    if (tavrix::Tokenise(text, tokens, {reporter, environment, builtins, expand}) == 0 &&
        (tokens.Count() == 0 ||
         tokens.At(tokens.Count() - 1).kind != tavrix::TokenKind::EndOfLine)) {
      std::abort();
    }
  }
  return 0;
}
