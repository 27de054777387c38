// The mathematical built-ins run from scripts: values, error values and RANDOM's ranges.

#include <gtest/gtest.h>

#include <string>

#include "builtins/random_generator.h"
#include "script_runner.h"

namespace tavrix {
namespace {

// One script expression, with the text $r must hold afterwards and the error value the run must
// end with.
struct Case {
  const char* expression;
  const char* result;
  int32_t errorCode;
};

// Each case runs alone in a fresh two-line script. The Dim provides $list, an array to pass where
// a number is expected.
void ExpectCases(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    ScriptOutcome outcome = RunScript({"Dim $list[2]", std::string("$r = ") + c.expression});
    ASSERT_TRUE(outcome.reports.empty()) << c.expression << ": " << outcome.reports[0];
    // Results are compared as text, so "Sin(0) & Cos(0) & Tan(0)" must join "0", "1" and "0" into
    // "010".
    EXPECT_EQ(outcome.result, c.result) << c.expression;
    EXPECT_EQ(outcome.errorCode, c.errorCode) << c.expression;
  }
}

// Strings convert to numbers, so "-3" gives 3, and an array argument counts as 0. Log(0) and the
// square root of a negative come out as "-inf" and "nan" with error value 0.
TEST(MathsBuiltins, FunctionsOfOneNumber) {
  ExpectCases({
      {"Abs(-2.5)", "2.5", 0},
      {"ABS(\"-3\")", "3", 0},
      {"Sin(0) & Cos(0) & Tan(0)", "010", 0},
      {"Atan(1) * 4", "3.14159265358979", 0},
      {"Asin(1) * 2", "3.14159265358979", 0},
      {"Acos(-1)", "3.14159265358979", 0},
      {"Sin(Atan(1) * 2)", "1", 0},
      {"Exp(0) & Exp(Log(8))", "18", 0},
      {"Log(Exp(2))", "2", 0},
      {"Log(0)", "-inf", 0},
      {"Log(-1)", "nan", 0},
      {"Sqrt(16)", "4", 0},
      {"Sqrt(2)", "1.4142135623731", 0},
      {"Sqrt(-1)", "nan", 0},
      {"Sqrt($list)", "0", 0},
  });
}

TEST(MathsBuiltins, IntTruncatesTowardsZeroIn64Bits) {
  ExpectCases({
      {"Int(-2.7)", "-2", 0},
      {"Int(2.9)", "2", 0},
      {"Int(\"12.9abc\")", "12", 0},
      {"Int(4294967296.5)", "4294967296", 0},
      // Beyond the 64-bit range the value saturates; NaN gives 0.
      {"Int(1e300)", "9.22337203685478e+18", 0},
      {"Int(-1e300)", "-9.22337203685478e+18", 0},
      {"Int(Log(0))", "-9.22337203685478e+18", 0},
      {"Int(Sqrt(-1))", "0", 0},
  });
}

// The sign follows the dividend: Mod(-7, 3) is -1 and Mod(7, -3) is 1. A zero divisor gives "nan",
// not an error value.
TEST(MathsBuiltins, ModIsTheFloatingPointRemainder) {
  ExpectCases({
      {"Mod(7, 3)", "1", 0},
      {"Mod(-7, 3)", "-1", 0},
      {"Mod(7, -3)", "1", 0},
      {"Mod(7.5, 2)", "1.5", 0},
      {"Mod(\"9\", \"4\")", "1", 0},
      {"Mod(5, 0)", "nan", 0},
  });
}

// Negative digit counts round to tens and beyond: Round(1260, -2) is 1300 and Round(-1240, -2) is
// -1200, joined as "1300-1200". Round(-0.2) prints "0", not "-0".
TEST(MathsBuiltins, RoundGoesHalfAwayFromZero) {
  // 4503599627370497 is 2^52 + 1, where doubles lie one apart, and 0.49999999999999994 is the
  // largest double below 0.5. In both cases adding 0.5 would round before any floor is taken.
  ExpectCases({
      {"Round(2.5)", "3", 0},
      {"Round(-2.5)", "-3", 0},
      {"Round(2.4999)", "2", 0},
      {"Round(1.2345, 2)", "1.23", 0},
      {"Round(-1.25, 1)", "-1.3", 0},
      {"Round(1260, -2) & Round(-1240, -2)", "1300-1200", 0},
      {"Round(-0.2)", "0", 0},
      // Exact at the edges where adding 0.5 before flooring would itself round.
      {"Round(0.49999999999999994)", "0", 0},
      {"Round(4503599627370497) - 4503599627370496", "1", 0},
      // Scales beyond the double range leave nothing, or everything, to drop.
      {"Round(1.5, 400)", "1.5", 0},
      {"Round(1e300, 10)", "1e+300", 0},
      {"Round(123, -400)", "0", 0},
  });
}

// A lone string or any array argument gives error value 1. A bound of 0 or below, NaN, or an empty
// or reversed range gives 2, and two strings are judged by their range, so Random("2", "2") gives
// 2. The result is "0" every time.
TEST(MathsBuiltins, RandomRefusesBadRangesWithItsErrorValues) {
  ExpectCases({
      {"Random(\"5\")", "0", 1},
      {"Random($list)", "0", 1},
      {"Random($list, 5)", "0", 1},
      {"Random(1, $list)", "0", 1},
      {"Random(0)", "0", 2},
      {"Random(-1)", "0", 2},
      {"Random(Sqrt(-1))", "0", 2},
      {"Random(5, 5)", "0", 2},
      {"Random(6, 5)", "0", 2},
      {"Random(\"2\", \"2\")", "0", 2},
  });
}

// Each call is drawn 2001 times in one script. $r keeps the last draw outside [low, high), so a
// failure prints the stray value, or "constant" when every draw equalled the first.
TEST(MathsBuiltins, RandomDrawsStayInTheirRangeAndVary) {
  struct RangeCase {
    const char* call;
    const char* low;
    const char* high;
  };
  // The upper bound is exclusive: Random(3) must stay in [0, 3) and Random() below 1.
  const RangeCase cases[] = {
      {"Random()", "0", "1"},
      {"Random(3)", "0", "3"},
      {"Random(2, 5)", "2", "5"},
      {"Random(\"-5\", \"-2\")", "-5", "-2"},
  };
  for (const RangeCase& c : cases) {
    const std::string draw = std::string("$x = ") + c.call;
    ScriptOutcome outcome = RunScript({
        draw,
        "$first = $x",
        "$varied = 0",
        "$r = \"in range\"",
        "For $i = 1 To 2000",
        draw,
        std::string("If $x < ") + c.low + " OR $x >= " + c.high + " Then $r = $x",
        "If $x <> $first Then $varied = 1",
        "Next",
        "If NOT $varied Then $r = \"constant\"",
    });
    ASSERT_TRUE(outcome.reports.empty()) << c.call << ": " << outcome.reports[0];
    EXPECT_EQ(outcome.result, "in range") << c.call;
    EXPECT_EQ(outcome.errorCode, 0) << c.call;
  }
}

TEST(RandomGenerator, SeedsFromDifferentMomentsGiveDifferentSequences) {
  // Moments on whole seconds too: the millisecond part alone must not decide the seed.
  const uint64_t moments[] = {1000000, 2000000, 2000001, 1700000000000};
  // Every ordered pair of distinct moments is tried, including 2000000 and 2000001, which are one
  // unit apart.
  for (uint64_t first : moments) {
    for (uint64_t second : moments) {
      if (first == second) continue;
      RandomGenerator a;
      RandomGenerator b;
      a.Seed(first);
      b.Seed(second);
      bool differ = false;
      // Up to four draws from each generator are compared, and the first difference ends the loop.
      for (int i = 0; i < 4 && !differ; ++i) differ = a.Draw() != b.Draw();
      EXPECT_TRUE(differ) << first << " and " << second;
    }
  }
}

}  // namespace
}  // namespace tavrix
