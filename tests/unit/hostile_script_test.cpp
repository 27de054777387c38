// Scripts that push the engine's limits on purpose: very long lines and literals, deep nesting
// of parentheses, calls and blocks, and the largest array. Each runs on a thread with the
// default stack size, as robots started by a hotkey do, and must end with a result or a report,
// never a crash.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "script_runner.h"

namespace tavrix {
namespace {

ScriptOutcome RunOnDefaultStackThread(const std::vector<std::string>& lines) {
  ScriptOutcome outcome;
  std::thread worker([&] { outcome = RunScript(lines); });
  worker.join();
  return outcome;
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// `times` copies of `open`, the middle, then `times` copies of `close`.
std::string Nested(const std::string& open, const std::string& middle, const std::string& close,
                   int times) {
  return Repeated(open, times) + middle + Repeated(close, times);
}

std::vector<std::string> NestedBlocks(const std::string& open, const std::string& close,
                                      int depth) {
  std::vector<std::string> lines = {"$r = 0"};
  for (int i = 0; i < depth; ++i) lines.push_back(open);
  lines.push_back("$r = $r + 1");
  for (int i = 0; i < depth; ++i) lines.push_back(close);
  return lines;
}

TEST(HostileScripts, DeepNestingEndsWithAResultOrAReport) {
  struct Case {
    const char* label;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"parentheses", {"$r = " + Nested("(", "1", ")", 20000)}},
      {"unary minus", {"$r = " + Repeated("-", 20000) + "1"}},
      {"array subscripts", {"Dim $a[2]", "$a[0] = 0", "$r = " + Nested("$a[", "0", "]", 1400)}},
      {"user function calls",
       {"$r = " + Nested("Twice(", "1", ")", 1000), "Func Twice($n)", "Return $n", "EndFunc"}},
      {"If blocks", NestedBlocks("If 1 Then", "EndIf", 2000)},
      {"While loops", NestedBlocks("While $r < 1", "WEnd", 3000)},
      {"For loops", NestedBlocks("For $i = 1 To 1", "Next", 3000)},
      {"Select blocks", NestedBlocks("Select\nCase 1", "EndSelect", 2000)},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    for (const std::string& line : c.lines) {
      // A "\n" inside a piece splits it into two script lines.
      size_t start = 0;
      for (size_t end; (end = line.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(line.substr(start, end - start));
      }
      lines.push_back(line.substr(start));
    }
    const ScriptOutcome outcome = RunOnDefaultStackThread(lines);
    EXPECT_TRUE(!outcome.result.empty() || !outcome.reports.empty()) << c.label;
  }
}

TEST(HostileScripts, CallsNestedBeyondTheLimitEndWithTheRecursionError) {
  const ScriptOutcome within = RunOnDefaultStackThread({"$r = " + Nested("Abs(", "-1", ")", 1400)});
  EXPECT_TRUE(within.reports.empty());
  EXPECT_EQ(within.result, "1");

  for (const std::string& line : {"$r = " + Nested("Abs(", "-1", ")", 1600),
                                  "$r = " + Nested("StringLen(", "1", ")", 1600)}) {
    const ScriptOutcome beyond = RunOnDefaultStackThread({line, "$r = \"not reached\""});
    ASSERT_EQ(beyond.reports.size(), 1u);
    EXPECT_NE(beyond.reports[0].find("Error: Recursion level has been exceeded"), std::string::npos)
        << beyond.reports[0];
    EXPECT_EQ(beyond.result, "");
  }
}

TEST(HostileScripts, LongLinesAndLiteralsAndTheLargestArray) {
  const std::string literal(100000, 'q');
  const ScriptOutcome longLiteral =
      RunOnDefaultStackThread({"$r = StringLen(\"" + literal + "\")"});
  EXPECT_TRUE(longLiteral.result == "100000" || !longLiteral.reports.empty());

  const ScriptOutcome longLine =
      RunOnDefaultStackThread({"$r = 0" + Repeated(" + 1", 200000)});
  EXPECT_EQ(longLine.result, "200000");

  const ScriptOutcome largest = RunOnDefaultStackThread(
      {"Dim $a[16777215]", "$a[16777214] = 7", "$r = UBound($a) & \",\" & $a[16777214] & \",\" & $a[5]"});
  EXPECT_TRUE(largest.reports.empty());
  EXPECT_EQ(largest.result, "16777215,7,0");  // an element never set reads as a new value
}

}  // namespace
}  // namespace tavrix
