// The value tests, UBOUND, SETERROR and ISDECLARED run from scripts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_runner.h"

namespace tavrix {
namespace {

// Each expected string gives IsArray, IsString, IsInt, IsFloat and IsNumber as 1 or 0. A whole
// quotient such as 10 / 4 * 2 is an integer, while 1 / 0 and Sqrt(-1) are floats. Quoted digits
// are strings, a Dim with no value reads as a string, and an unset element reads as an integer.
TEST(ValueTestBuiltins, KindTestsLookAtTheValueNotItsText) {
  struct Case {
    const char* value;
    const char* isArray_isString_isInt_isFloat_isNumber;
  };
  const Case cases[] = {
      {"5", "00101"},
      {"-3", "00101"},
      {"10 / 4 * 2", "00101"},
      {"5.5", "00011"},
      {"1 / 3", "00011"},
      {"1 / 0", "00011"},
      {"Sqrt(-1)", "00011"},
      {"\"5\"", "01000"},
      {"\"5.5\"", "01000"},
      {"\"\"", "01000"},
      {"$declared", "01000"},
      {"$list", "10000"},
      {"$list[1]", "00101"},
      {"$list[0]", "01000"},
  };
  for (const Case& c : cases) {
    const std::string value = c.value;
    ScriptOutcome outcome = RunScript({
        "Dim $declared",
        "Dim $list[3]",
        "$list[0] = \"text\"",
        "$r = IsArray(" + value + ") & IsString(" + value + ") & IsInt(" + value + ") & IsFloat(" +
            value + ") & IsNumber(" + value + ")",
    });
    // reports[0] is read only when the assertion fails, which is only when a report exists.
    ASSERT_TRUE(outcome.reports.empty()) << c.value << ": " << outcome.reports[0];
    EXPECT_EQ(outcome.result, c.isArray_isString_isInt_isFloat_isNumber) << c.value;
  }
}

TEST(ValueTestBuiltins, UBoundGivesDimensionSizesOrAnErrorValue) {
  struct Case {
    const char* expression;
    const char* result;
    int32_t errorCode;
  };
  // The dimension counts from 1 and is read as a number even from text, while 0 gives the number
  // of dimensions. A dimension out of range gives 0 with error 1; a value that is not an array
  // gives 1 with error 1.
  const Case cases[] = {
      {"UBound($grid)", "3", 0},
      {"UBound($grid, 1)", "3", 0},
      {"UBound($grid, \"2\")", "5", 0},
      {"UBound($grid, 0)", "2", 0},
      {"UBound($row)", "4", 0},
      {"UBound($grid, 3)", "0", 1},
      {"UBound($grid, -1)", "0", 1},
      {"UBound($row, 2)", "0", 1},
      {"UBound(5)", "1", 1},
      {"UBound(\"abc\", 1)", "1", 1},
      {"UBound($grid[1][1])", "1", 1},
  };
  for (const Case& c : cases) {
    ScriptOutcome outcome =
        RunScript({"Dim $grid[3][5]", "Dim $row[4]", std::string("$r = ") + c.expression});
    ASSERT_TRUE(outcome.reports.empty()) << c.expression << ": " << outcome.reports[0];
    EXPECT_EQ(outcome.result, c.result) << c.expression;
    EXPECT_EQ(outcome.errorCode, c.errorCode) << c.expression;
  }
}

TEST(ValueTestBuiltins, SetErrorSetsTheErrorValueUntilTheNextBuiltIn) {
  struct Case {
    std::vector<std::string> lines;
    const char* result;
    int32_t errorCode;
  };
  // SetError returns 1 and sets the error to its argument read as an integer: 0x10 as text is 16,
  // and 2.9 truncates to 2. Arithmetic keeps the error, a builtin such as Abs resets it to 0, and
  // a value set inside a function outlives its return.
  const Case cases[] = {
      {{"$r = SetError(7)"}, "1", 7},
      {{"$r = SetError(-3)"}, "1", -3},
      {{"$r = SetError(\"0x10\")"}, "1", 16},
      {{"$r = SetError(2.9)"}, "1", 2},
      {{"SetError(5)", "$r = 1 + 1"}, "2", 5},
      {{"SetError(5)", "$r = Abs(-1)"}, "1", 0},
      {{"Fail()", "$r = 0", "Func Fail()", "SetError(4)", "EndFunc"}, "0", 4},
  };
  for (const Case& c : cases) {
    ScriptOutcome outcome = RunScript(c.lines);
    ASSERT_TRUE(outcome.reports.empty()) << c.lines[0] << ": " << outcome.reports[0];
    EXPECT_EQ(outcome.result, c.result) << c.lines.back();
    EXPECT_EQ(outcome.errorCode, c.errorCode) << c.lines.back();
  }
}

TEST(ValueTestBuiltins, IsDeclaredTellsTheScopeOfAName) {
  ScriptOutcome outcome = RunScript({
      "$global = 1",
      "$shadowed = 1",
      "$r = IsDeclared(\"global\") & IsDeclared(\"GLOBAL\") & IsDeclared(\"nothing\") & "
      "IsDeclared(\"$global\") & \"|\" & Inner(1)",
      "$r = $r & \"|\" & IsDeclared(\"inside\") & IsDeclared(\"parameter\")",
      "Func Inner($parameter)",
      "Local $inside = 1",
      "Local $shadowed = 2",
      "Dim $global",
      "Return IsDeclared(\"parameter\") & IsDeclared(\"Inside\") & IsDeclared(\"shadowed\") & "
      "IsDeclared(\"global\") & IsDeclared(\"nothing\")",
      "EndFunc",
  });
  // Globals give 1, the running function's locals -1 and unknown names 0. Case is ignored, a name
  // written with its $ is not found, and a local hides the global of its name. Once Inner returns,
  // its locals give 0.
  ASSERT_TRUE(outcome.reports.empty()) << outcome.reports[0];
  // Dim inside a function reuses the global, so "global" stays global there.
  EXPECT_EQ(outcome.result, "1100|-1-1-110|00");
}

}  // namespace
}  // namespace tavrix
