// The bit built-ins run from scripts, on 32-bit integers.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "script_runner.h"

namespace tavrix {
namespace {

TEST(BitBuiltins, OperationsOnThirtyTwoBitIntegers) {
  const std::pair<const char*, const char*> cases[] = {
      {"BitAnd(12, 10)", "8"},
      {"BitOr(12, 10)", "14"},
      {"BitXor(12, 10)", "6"},
      {"BitAnd(7, 6, 4) & BitOr(1, 2, 4, 8) & BitXor(1, 3, 7)", "4155"},
      {"BitAnd(\"0xFF\", 0x0F6, \"13.9\")", "4"},
      {"BitOr(\"0xF0\", 2.9, \"4e3\")", "246"},
      {"BitAnd(0xFFFFFFFF, 0x80000000)", "-2147483648"},
      {"BitNot(0)", "-1"},
      {"BitNot(5)", "-6"},
      {"BitNot(-2147483648)", "2147483647"},
      // Values beyond the 32-bit range or NaN read as the engine's integer reading of them.
      {"BitAnd(1e20, -1) & \" \" & BitOr(-1e20, 0) & \" \" & BitOr(Sqrt(-1), 0)",
       "2147483647 -2147483648 0"},
  };
  for (const auto& [expression, expected] : cases) {
    ScriptOutcome outcome = RunScript({std::string("$r = ") + expression});
    ASSERT_TRUE(outcome.reports.empty()) << expression << ": " << outcome.reports[0];
    EXPECT_EQ(outcome.result, expected) << expression;
  }
}

TEST(BitBuiltins, ShiftRightKeepsTheSignAndNegativeCountsShiftLeft) {
  const std::pair<const char*, const char*> cases[] = {
      {"BitShift(-8, 1)", "-4"},
      {"BitShift(1, -3)", "8"},
      {"BitShift(16, 0)", "16"},
      {"BitShift(-1, 31)", "-1"},
      {"BitShift(0x40000000, -1)", "-2147483648"},
      {"BitShift(-2147483648, -1)", "0"},
      // Only the count modulo 32 matters, also for the most negative count.
      {"BitShift(1, 33)", "0"},
      {"BitShift(4, 32)", "4"},
      {"BitShift(1, -33)", "2"},
      {"BitShift(3, -2147483648)", "3"},
      {"BitShift(\"0x10\", \"2\")", "4"},
  };
  for (const auto& [expression, expected] : cases) {
    ScriptOutcome outcome = RunScript({std::string("$r = ") + expression});
    ASSERT_TRUE(outcome.reports.empty()) << expression << ": " << outcome.reports[0];
    EXPECT_EQ(outcome.result, expected) << expression;
  }
}

TEST(BitBuiltins, EveryOneOfTheMostArgumentsTakesPart) {
  // 255 arguments, the most a call takes: 254 ones cancel out and leave the last, 2, alone; a
  // dropped argument would leave bit 0 set or bit 1 clear.
  std::string call = "BitXor(";
  for (int i = 0; i < 254; ++i) call += "1, ";
  call += "2)";
  ScriptOutcome outcome = RunScript({"$r = " + call});
  ASSERT_TRUE(outcome.reports.empty()) << outcome.reports[0];
  EXPECT_EQ(outcome.result, "2");
}

}  // namespace
}  // namespace tavrix
