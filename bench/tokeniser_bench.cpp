// Tokeniser throughput on typical robot lines: lines are tokenised every time they run, so this
// is the cost every executed line pays first.

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "builtins/builtin_table.h"
#include "engine/tokeniser.h"
#include "platform/sim/sim_environment.h"

namespace {

// Drops every lexical error, so error reporting adds nothing to the timed loop.
class IgnoringReporter final : public tavrix::ErrorReporter {
 public:
  void ReportError(int, int) override {}
};

// Covers quoted arguments, a braced key string, an If with And and a comparison, and an assignment
// followed by a trailing comment.
constexpr std::array<std::string_view, 6> kTypicalLines = {
    "MouseClick(\"left\", 512, 384)",
    "Send(\"Hello from Tavrix{ENTER}\")",
    "KeySend(\"<F5>\", 1, 1, 0)",
    "Wait(250)",
    "If $count >= 10 And WinActive(\"Untitled - Notepad\") Then $count = 0",
    "$total = $total + StringLen($line) * 2 ; running sum",
};

void BM_TokeniseTypicalLines(benchmark::State& state) {
  IgnoringReporter reporter;
  tavrix::SimEnvironment environment;
  // The final false leaves "%name%" text unexpanded, so no environment lookups are timed.
  const tavrix::TokeniseContext context{reporter, environment,
                                              tavrix::StandardBuiltins(), false};
  // One token list serves every call in the loop.
  tavrix::TokenList tokens;
  for (auto _ : state) {
    for (std::string_view line : kTypicalLines) {
      tavrix::Tokenise(line, tokens, context);
      // Keeps the token count observable so that the tokenising call cannot be optimised away.
      benchmark::DoNotOptimize(tokens.Count());
    }
  }
  // Each iteration tokenises all six lines, so the rate counts iterations times six.
  state.counters["lines/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * kTypicalLines.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TokeniseTypicalLines);

}  // namespace

BENCHMARK_MAIN();
