// The engine running whole scripts: values left in variables, or the report that stopped it.

#include <gtest/gtest.h>

#include <thread>

#include "script_runner.h"

namespace tavrix {
namespace {

TEST(ScriptEngine, ExpressionsFollowPrecedenceAndValueRules) {
  const std::pair<const char*, const char*> cases[] = {
      {"2 + 3 * 4", "14"},        {"(2 + 3) * 4", "20"},     {"2 ^ 3 ^ 2", "64"},
      {"-2 ^ 2", "4"},            {"2 ^ -1", "0.5"},         {"0 ^ 0", "1"},
      {"1 + 2 & 3", "33"},        {"1 & 2 + 3", "15"},       {"\"a\" & \"b\" = \"AB\"", "1"},
      {"1 < 2 = 1", "1"},         {"\"10\" > \"9\"", "0"},   {"\"10\" > 9", "1"},
      {"1 == \"1\"", "1"},        {"\"a\" == \"A\"", "0"},   {"NOT \"0x0\"", "1"},
      {"NOT 1 + 1", "1"},         {"1 / 0", "inf"},          {"(-8) ^ (1/3)", "nan"},
      {"0 AND Undefined()", "0"}, {"1 OR Undefined()", "1"}, {"0 AND (1 OR Undefined())", "0"},
      // A skipped side ends at the "]" closing the subscript it stands in.
      {"$a[0 AND Undefined()] & $a[1 OR Undefined()]", "xy"},
  };
  for (const auto& [expression, expected] : cases) {
    std::string line = std::string("$r = ") + expression;
    if (std::string(expression).find("Undefined") != std::string::npos) {
      // A skipped side is never called, so the function only has to exist.
      ScriptOutcome outcome = RunScript({"Dim $a[2]", "$a[0] = \"x\"", "$a[1] = \"y\"", line,
                                         "Func Undefined()", "$r = 99", "EndFunc"});
      EXPECT_TRUE(outcome.reports.empty()) << expression;
      EXPECT_EQ(outcome.result, expected) << expression;
      continue;
    }
    ScriptOutcome outcome = RunScript({line});
    EXPECT_TRUE(outcome.reports.empty()) << expression << ": " << outcome.reports[0];
    EXPECT_EQ(outcome.result, expected) << expression;
  }
}

// Compiled once or walked token by token, an expression reads the same operands in the same
// order, calls the same functions and stops at the same error with the same column. Each line
// runs twice, so the second run takes the compiled form.
TEST(ScriptEngine, CompiledExpressionsDoWhatTheTokenWalkerDoes) {
  const char* const expressions[] = {
      "1 + 2 * 3 - 4 / 2 ^ 2",
      "-2 ^ 2 & NOT 0 = 1",
      "$x + Bump() + $x",
      "Bump() AND 0 OR Bump() & $x",
      "0 AND Bump() OR 1 AND Bump()",
      "1 OR 0 AND Bump()",
      "NOT NOT 0 AND Bump()",
      "$a[1 OR Bump()] & $a[0 AND Bump()] & $c",
      "$a[$a[0] + 1] & StringLen(\"abc\" & $x) & Add(1, Add(2, 3))",
      "(1 AND (0 OR Bump()) AND (2 OR Bump())) & $c",
      "\"b\" < \"a\" OR 1 == \"1\"",
      "Bump() + (1",
      "Bump() + 1)",
      "1 2",
      "(1 OR 2 3)",
      "1 OR (2",
      "0 AND (2",
      "$nope + Bump()",
      "Bump() + $nope",
      "$x[0]",
      "$a[5]",
      "$a[0 AND Bump()",
      "Add(1 OR Bump(), 0 AND Bump())",
      "*",
      "",
  };
  for (const char* expression : expressions) {
    const std::vector<std::string> lines = {
        "Dim $a[3]", "$a[0] = 1", "$a[1] = \"one\"", "$x = 5", "$c = 0", "$r = \"\"",
        "For $i = 1 To 2", std::string("$r = $r & \"|\" & (") + expression + ")", "Next",
        "$r = $r & \"/\" & $c", "Func Bump()", "$c = $c + 1", "Return $c", "EndFunc",
        "Func Add($p, $q)", "Return $p + $q", "EndFunc"};
    SimSetting walked;
    walked.compileExpressions = false;
    const ScriptOutcome reference = RunScript(lines, walked);
    const ScriptOutcome compiled = RunScript(lines);
    EXPECT_EQ(compiled.result, reference.result) << expression;
    EXPECT_EQ(compiled.reports, reference.reports) << expression;
  }
}

TEST(ScriptEngine, ErrorsStopTheRunWithTheirReport) {
  struct Case {
    std::vector<std::string> lines;
    std::string report;
  };
  const Case cases[] = {
      {{"$r = (1"},
       "Line 1:\n\n$r = (1\n$r = ^ ERROR\n\nError: Missing right bracket ')' in expression."},
      {{"$r = 1)"},
       "Line 1:\n\n$r = 1)\n$r = ^ ERROR\n\nError: Unbalanced brackets in expression."},
      {{"$r = 1 2"}, "Line 1:\n\n$r = 1 2\n$r = ^ ERROR\n\nError: Error in expression."},
      {{"$r = "}, "Line 1:\n\n$r = \n$r = ^ ERROR\n\nError: Error in expression."},
      {{"$r = $nope"},
       "Line 1:\n\n$r = $nope\n$r = ^ ERROR\n\nError: Variable used without being declared."},
      {{"$r = 1", "Foo()"}, "Line 2:\n\nFoo()\n^ ERROR\n\nError: Unknown function name."},
      {{"Opt(\"NoSuchOption\", 1)"},
       "Line 1:\n\nOpt(\"NoSuchOption\", 1)\n\nError: Unknown option or bad parameter specified."},
      {{"Opt(\"SendKeyDelay\")"},
       "Line 1:\n\nOpt(\"SendKeyDelay\")\n^ ERROR\n\nError: Incorrect number of parameters in "
       "function call."},
      {{"Func F()", "Return F()", "EndFunc", "F()"},
       "Line 2:\n\nReturn F()\n\nError: Recursion level has been exceeded - Sarvik will quit to "
       "prevent "
       "stack overflow."},
      {{"ExitLoop"},
       "Line 1:\n\nExitLoop\n\nError: \"ExitLoop/ContinueLoop\" statements only valid from inside "
       "a "
       "For/Do/While loop."},
      {{"For $i 1 To 3", "Next"},
       "Line 1:\n\nFor $i 1 To 3\nFor $i ^ ERROR\n\nError: \"For\" statement is badly "
       "formatted.\n\n"
       "Should be:\n\nFor $varname = nn To nn [Step nn]"},
      {{"If 1 Then", "$r = 1"},
       "Line 1:\n\nIf 1 Then\n\nError: \"If\" statement has no matching \"EndIf\" statement."},
      // The first pass takes the If and never evaluates the ElseIf; the second pass, over the
      // block's remembered lines, must still evaluate it and report it on its own line.
      {{"For $i = 1 To 2", "If $i = 1 Then", "$r = 1", "ElseIf $undefined Then", "EndIf", "Next"},
       "Line 4:\n\nElseIf $undefined Then\nElseIf ^ ERROR\n\nError: Variable used without being "
       "declared."},
      {{"For $i = 1 To 2", "Select", "Case $i = 1", "$r = 1", "Case $undefined", "EndSelect",
        "Next"},
       "Line 5:\n\nCase $undefined\nCase ^ ERROR\n\nError: Variable used without being declared."},
      // Subscripts that are literals or variables are read without an evaluation; every one
      // that cannot be read so is left to the general path and its report.
      {{"Dim $g[2][2]", "$n = -1", "$r = 1 + $g[0][$n]"},
       "Line 3:\n\n$r = 1 + $g[0][$n]\n$r = 1 + $g[0][^ ERROR\n\nError: Array variable subscript "
       "badly formatted."},
      {{"Dim $g[2][2]", "$g[0][0][0] = 1"},
       "Line 2:\n\n$g[0][0][0] = 1\n^ ERROR\n\nError: Array variable has incorrect number of "
       "subscripts or subscript dimension range exceeded."},
      {{"Dim $g[2][2]", "$g[0][$u] = 1"},
       "Line 2:\n\n$g[0][$u] = 1\n$g[0][^ ERROR\n\nError: Variable used without being declared."},
  };
  for (const Case& c : cases) {
    ScriptOutcome outcome = RunScript(c.lines);
    ASSERT_EQ(outcome.reports.size(), 1u) << c.lines[0];
    EXPECT_EQ(outcome.reports[0], "Internal Error|" + c.report);
  }
}

// The right-hand side is evaluated before the rest of the line is checked: a line that fails
// there must leave its target as it was.
TEST(ScriptEngine, AnAssignmentThatFailsLeavesItsTargetAsItWas) {
  for (const std::vector<std::string>& lines :
       {std::vector<std::string>{"$r = 5", "$r = $r + 1 )"},
        std::vector<std::string>{"$r = 5", "$x = 7", "$r = $x )"},
        std::vector<std::string>{"Global $r = 5", "$r = $r * 2 ]"}}) {
    ScriptOutcome outcome = RunScript(lines);
    EXPECT_EQ(outcome.reports.size(), 1u) << lines.back();
    EXPECT_EQ(outcome.result, "5") << lines.back();
  }
}

TEST(ScriptEngine, BlocksLoopsFunctionsAndJumps) {
  struct Case {
    const char* label;
    std::vector<std::string> lines;
    const char* result;
  };
  const Case cases[] = {
      {"for with step",
       {"$r = \"\"", "For $i = 3 To 1 Step -1", "$r = $r & $i", "Next", "$r = $r & $i"},
       "3210"},
      {"for skipped", {"$r = 0", "For $i = 1 To 0", "$r = 1", "Next"}, "0"},
      // A line with "%" is split afresh on every visit while ExpandEnvStrings is on: Next
      // finds the loop's variable on the For line it reads again.
      {"for line read afresh",
       {"Opt(\"ExpandEnvStrings\", 1)", "EnvSet(\"N\", \"abc\")", "$r = \"\"",
        "For $i = 1 To StringLen(\"%N%\")", "$r = $r & $i", "Next"},
       "123"},
      {"while and continue",
       {"$r = 0", "$i = 0", "While $i < 5", "$i = $i + 1", "If $i = 2 Then ContinueLoop",
        "$r = $r + $i", "Wend"},
       "13"},
      {"do until", {"$r = 0", "Do", "$r = $r + 1", "Until $r >= 3"}, "3"},
      {"exitloop 2",
       {"$r = 0", "For $i = 1 To 3", "For $j = 1 To 3", "$r = $r + 1", "ExitLoop 2", "Next",
        "Next"},
       "1"},
      {"else if chain",
       {"$x = 2", "If $x = 1 Then", "$r = \"one\"", "ElseIf $x = 2 Then", "$r = \"two\"", "Else",
        "$r = \"many\"", "EndIf"},
       "two"},
      {"select",
       {"$x = 5", "Select", "Case $x < 3", "$r = \"small\"", "Case Else", "$r = \"big\"",
        "EndSelect"},
       "big"},
      {"byref element",
       {"Dim $a[3]", "$a[1] = 41", "Inc($a[1])", "$r = $a[1]", "Func Inc(ByRef $v)", "$v = $v + 1",
        "EndFunc"},
       "42"},
      // A function may reshape or replace the array whose element it holds by reference: the
      // reference keeps the element alive, so writing through it is safe.
      {"byref element across redim",
       {"Dim $a[3]", "$a[1] = 5", "F($a[1])", "$r = $a[1]", "Func F(ByRef $v)", "ReDim $a[2]",
        "$v = $v + 1", "EndFunc"},
       "6"},
      {"byref element across replacement",
       {"Dim $a[3]", "$a[1] = 5", "F($a[1])", "$r = $a", "Func F(ByRef $v)", "$a = 7",
        "$v = $v + 1", "$r = $v", "EndFunc"},
       "7"},
      {"recursion",
       {"$r = Fact(10)", "Func Fact($n)", "If $n <= 1 Then Return 1", "Return $n * Fact($n - 1)",
        "EndFunc"},
       "3628800"},
      {"of two labels the later one wins",
       {"$r = 0", "GOTO $a", "TAG $a", "$r = 1", "TAG $a", "$r = $r + 10"},
       "10"},
      {"goto inside a function",
       {"$r = F()", "Func F()", "GOTO $x", "Return 1", "TAG $x", "Return 2", "EndFunc"},
       "2"},
      {"goto forward", {"$r = 1", "GOTO $end", "$r = 2", "TAG $end", "$r = $r + 10"}, "11"},
      {"redim keeps overlap",
       {"Dim $a[2][3]", "$a[1][2] = 7", "ReDim $a[3][3]", "$r = $a[1][2]"},
       "7"},
      // Lines keep their tokens and remember the variables they named; a line run again must
      // still see each call's own variables and every new binding.
      {"a line run again sees new bindings",
       {"$x = \"g\"", "$r = \"\"", "F()", "F()", "Func F()", "For $i = 1 To 2", "$r = $r & $x",
        "If $i = 1 Then Local $x = \"l\"", "Next", "EndFunc"},
       "glgl"},
      // Call sites of kept lines keep their argument tokens: each run must still evaluate them
      // afresh, nested calls and one-line If statements included.
      {"call sites run again",
       {"$r = \"\"", "For $i = 1 To 3", "$r = $r & Add(Add($i, 1), StringLen(\"ab\" & $i))",
        "If $i > 1 Then $r = $r & Add($i, 0)", "Next", "Func Add($a, $b)", "Return $a + $b",
        "EndFunc"},
       "56273"},
      // Parameters bind in order into one variable per name: a later one of the same name
      // is written through an earlier reference, and a later reference replaces a value.
      {"a parameter named twice",
       {"$x = 1", "$r = F($x, 5) & $x", "$y = 1", "G(3, $y)", "$r = $r & $y",
        "Func F(ByRef $a, $a)", "Return $a", "EndFunc", "Func G($a, ByRef $a)", "$a = 7",
        "EndFunc"},
       "557"},
      {"names looked up by name see the call's variables",
       {"$v = \"g\"", "$r = F(1) & IsDeclared(\"p\")", "Func F($p)", "Local $v = \"l\"",
        "Return Eval(\"p\") & Eval(\"v\") & IsDeclared(\"p\") & IsDeclared(\"v\")", "EndFunc"},
       "1l-1-10"},
      {"every call starts with no locals",
       {"$r = \"\"", "Call(\"F\")", "F()", "Call(\"F\")", "Func F()", "$r = $r & IsDeclared(\"t\")",
        "Local $t = 1", "EndFunc"},
       "000"},
      {"references down a recursion",
       {"$r = Outer()", "Func Outer()", "Local $acc = \"\"", "Walk(3, $acc)", "Return $acc",
        "EndFunc", "Func Walk($n, ByRef $s)", "Local $mine = $n", "If $n > 0 Then Walk($n - 1, $s)",
        "$s = $s & $mine", "EndFunc"},
       "0123"},
      {"byref rebound on each call",
       {"$a = 1", "$b = 2", "$r = Get($a) & Get($b) & Get($a)", "Func Get(ByRef $v)", "Return $v",
        "EndFunc"},
       "121"},
      {"blocks run again take other branches",
       {"$r = \"\"",
        "For $i = 1 To 4",
        "If $i = 1 Then",
        "$r = $r & \"a\"",
        "ElseIf $i = 2 Then",
        "If $i = 2 Then",
        "$r = $r & \"n\"",
        "EndIf",
        "Else",
        "Select",
        "Case $i = 3",
        "$r = $r & \"c\"",
        "Case Else",
        "$j = 0",
        "While $j < $i",
        "$j = $j + 1",
        "WEnd",
        "$r = $r & $j",
        "EndSelect",
        "EndIf",
        "Next"},
       "anc4"},
      // Appending to a String variable happens in place; the value and its readings must be
      // the same as a fresh concatenation's.
      {"appends",
       {"$r = \"a\"", "$n = 5", "$r = $r & \"b\"", "$r = $r & $n", "$r = $r & $r", "$r = $r & 1.5"},
       "ab5ab51.5"},
      {"append to a number", {"$r = 1", "$r = $r & 2", "$r = $r + 1"}, "13"},
      // A short right-hand side is written straight into its target, which may hold or be
      // what it reads.
      {"an array given its own element", {"Dim $a[3]", "$a[1] = 4", "$a = $a[1]", "$r = $a"}, "4"},
      {"an element given itself through a reference",
       {"Dim $a[2]", "$a[1] = 3", "F($a[1])", "$r = $a[1]", "Func F(ByRef $v)", "$v = $a[1] * 2",
        "$v = $v", "EndFunc"},
       "6"},
      {"a variable given text from itself", {"$s = \"ab\"", "$s = $s & $s", "$r = $s"}, "abab"},
      {"append renews the number reading",
       {"$r = \"1\"", "$x = $r + 0", "$r = $r & \"2\"", "$r = $r * 2"},
       "24"},
      {"opt returns the previous value",
       {"Opt(\"WinTitleMatchMode\", 3)",
        "$r = Opt(\"wintitlematchmode\", 9) & Opt(\"WinTitleMatchMode\", 2)"},
       "31"},
  };
  for (const Case& c : cases) {
    ScriptOutcome outcome = RunScript(c.lines);
    EXPECT_TRUE(outcome.reports.empty()) << c.label << ": " << (outcome.reports.empty() ? "" : outcome.reports[0]);
    EXPECT_EQ(outcome.result, c.result) << c.label;
  }
}

// The deepest native stack a script can build: each level recurses from inside a loop, a
// one-line If, a Return and a nested expression with arguments. On a thread with the default
// stack size the depth limit must end it with its report, never a stack overflow.
TEST(ScriptEngine, EndlessRecursionStopsAtTheLimitOnADefaultStackThread) {
  ScriptOutcome outcome;
  std::thread worker([&outcome] {
    outcome = RunScript({"$t = \"x\"", "$r = Dive(1, $t)",
                         "Func Dive($depth, ByRef $text)",
                         "  $text = $text & \"x\"", "  For $i = 1 To 2",
                         "    While 1",
                         "      If $depth > 0 Then Return 1 + (2 * Dive($depth + 1, $text))",
                         "    WEnd",
                         "  Next",
                         "EndFunc"});
  });
  worker.join();
  ASSERT_EQ(outcome.reports.size(), 1u);
  EXPECT_NE(outcome.reports[0].find("Error: Recursion level has been exceeded"), std::string::npos)
      << outcome.reports[0];
}

}  // namespace
}  // namespace tavrix
