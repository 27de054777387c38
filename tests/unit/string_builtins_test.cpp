// The string built-ins as scripts call them: values, error values and the reports of calls
// that cannot be performed.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "script_runner.h"

namespace tavrix {
namespace {

// One call and its expectations; errorValue defaults to 0, so a call that leaves it out must also
// leave @error at 0.
struct Call {
  std::string expression;
  std::string value;  // $r as text afterwards
  int32_t errorValue = 0;
};

// Runs "$r = <expression>" for every call, after the given setup lines.
void ExpectCalls(std::span<const Call> calls, const std::vector<std::string>& setup = {}) {
  for (const Call& call : calls) {
    std::vector<std::string> lines = setup;
    // Each call runs as its own script, so @error and variables from one call cannot reach the
    // next.
    lines.push_back("$r = " + call.expression);
    const ScriptOutcome outcome = RunScript(lines);
    // The message, with its reports[0], is only built when the assertion fails, that is when a
    // report exists.
    ASSERT_TRUE(outcome.reports.empty()) << call.expression << ": " << outcome.reports[0];
    EXPECT_EQ(outcome.result, call.value) << call.expression;
    EXPECT_EQ(outcome.errorCode, call.errorValue) << call.expression;
  }
}

// $s holds a text of 2^power copies of "a".
std::vector<std::string> LongTextSetup(int power) {
  // Each pass doubles $s, so the text holds 2^power characters; for example 17 gives 131072.
  return {"$s = \"a\"", "For $i = 1 To " + std::to_string(power), "$s = $s & $s", "Next"};
}

TEST(StringBuiltins, PiecesCountPositionsFromOneAndGiveNothingOutsideTheText) {
  // A count of zero or below gives an empty text. StringMid from position 0 gives nothing, and a
  // huge count from position 2 stops at the end without overflow. StringLen(12.5) counts the text
  // "12.5", so 4.
  const Call calls[] = {
      {R"(StringLen("abc"))", "3"},
      {R"(StringLen(""))", "0"},
      {R"(StringLen(12.5))", "4"},
      {R"(StringLeft("abc", 2))", "ab"},
      {R"(StringLeft("abc", 5))", "abc"},
      {R"(StringLeft("abc", 0))", ""},
      {R"(StringLeft("abc", -1))", ""},
      {R"(StringRight("abc", 2))", "bc"},
      {R"(StringRight("abc", 5))", "abc"},
      {R"(StringRight("abc", -2))", ""},
      {R"(StringMid("abcdef", 2, 3))", "bcd"},
      {R"(StringMid("abc", 0, 2))", ""},
      {R"(StringMid("abc", 3, 10))", "c"},
      {R"(StringMid("abc", 4, 1))", ""},
      {R"(StringMid("abc", 1, 0))", ""},
      {R"(StringMid("abc", 2, 2147483647))", "bc"},
      {R"(StringMid("abc", -2147483648, 2147483647))", ""},
      {R"(StringTrimLeft("abcd", 1))", "bcd"},
      {R"(StringTrimLeft("abcd", 0))", "abcd"},
      {R"(StringTrimLeft("abcd", 4))", ""},
      {R"(StringTrimLeft("abcd", -1))", ""},
      {R"(StringTrimRight("abcd", 1))", "abc"},
      {R"(StringTrimRight("abc", 3))", ""},
      {R"(StringTrimRight("abc", -2147483648))", ""},
      {R"(StringLeft("", 1) & StringRight("", 1) & StringMid("", 1, 1))", ""},
  };
  ExpectCalls(calls);
}

TEST(StringBuiltins, CaseAndLineEndConversions) {
  // StringStripCR drops every CR, not just those before LF. StringAddCR puts a CR before every LF,
  // even one already preceded by CR, so "\r\n" becomes "\r\r\n".
  const Call calls[] = {
      {R"(StringUpper("abc-XYZ 19 z"))", "ABC-XYZ 19 Z"},
      {R"(StringLower("ABC-xyz 19 A"))", "abc-xyz 19 a"},
      {R"(StringUpper(15))", "15"},
      {R"(StringStripCR("a" & Chr(13) & Chr(10) & Chr(13) & "b" & Chr(13)))", "a\nb"},
      {R"(StringAddCR("a" & Chr(10) & "b" & Chr(13) & Chr(10) & Chr(10)))", "a\r\nb\r\r\n\r\n"},
      {R"(StringAddCR("abc"))", "abc"},
  };
  ExpectCalls(calls);
}

TEST(StringBuiltins, InStrFindsTheNthOverlappingMatchFromEitherEnd) {
  // A third argument of 1 makes the match case-sensitive. Matches may overlap: the second "aa" in
  // "aaa" is at 2. A negative occurrence counts from the end, so -2 in "aaa" finds 1. An empty
  // search text is found at 1, and occurrence 0 sets @error to 1.
  const Call calls[] = {
      {R"(StringInStr("abcabc", "BC"))", "2"},
      {R"(StringInStr("abcabc", "BC", 1))", "0"},
      {R"(StringInStr("abcabc", "bc", 1))", "2"},
      {R"(StringInStr("abcabc", "bc", 0, 2))", "5"},
      {R"(StringInStr("abcabc", "bc", 0, 3))", "0"},
      {R"(StringInStr("aaa", "aa", 0, 2))", "2"},
      {R"(StringInStr("abcabc", "bc", 0, -1))", "5"},
      {R"(StringInStr("abcabc", "bc", 0, -2))", "2"},
      {R"(StringInStr("abcabc", "bc", 0, -3))", "0"},
      {R"(StringInStr("aaa", "aa", 0, -2))", "1"},
      {R"(StringInStr("abc", "abc", 0, -1))", "1"},
      {R"(StringInStr("ab", "abc", 0, -1))", "0"},
      {R"(StringInStr("ab", "abc"))", "0"},
      {R"(StringInStr("aaa", "a", 0, -2147483648))", "0"},
      {R"(StringInStr("abc", ""))", "1"},
      {R"(StringInStr("", "", 0, -1))", "1"},
      {R"(StringInStr("abc", "b", 0, 0))", "0", 1},
  };
  ExpectCalls(calls);
}

TEST(StringBuiltins, MatchingWithoutCaseFollowsTheSystemsCasing) {
  // Whether e acute (233) and E acute (201) are one letter in two cases depends on the code
  // page; searching and replacing must agree with StringLower either way.
  const Call calls[] = {
      {"(StringInStr(\"x\" & Chr(233), Chr(201)) = 2) = (StringLower(Chr(201)) == Chr(233))",
       "1"},
      {"(StringReplace(Chr(233), Chr(201), \"e\") == \"e\") = "
       "(StringLower(Chr(201)) == Chr(233))",
       "1"},
  };
  ExpectCalls(calls);
}

TEST(StringBuiltins, ReplaceWorksLeftToRightWithoutRescanningReplacements) {
  // Inserted text is never searched again ("aaa" becomes six "a"s). A fourth argument limits the
  // count, and -1 replaces all. Matching ignores case unless the fifth argument is 1, and an empty
  // search text gives 1.
  const Call calls[] = {
      {R"(StringReplace("aaa", "a", "aa"))", "aaaaaa"},
      {R"(StringReplace("aaa", "a", "aa", 2))", "aaaaa"},
      {R"(StringReplace("aaaa", "aa", "b"))", "bb"},
      {R"(StringReplace("aAa", "A", "b"))", "bbb"},
      {R"(StringReplace("aAa", "A", "b", 0, 1))", "aba"},
      {R"(StringReplace("a.b.c", ".", ""))", "abc"},
      {R"(StringReplace("a.b.c", ".", "-", -1))", "a-b-c"},
      {R"(StringReplace("abc", "x", "y"))", "abc"},
      {R"(StringReplace("abc", "", "x"))", "1"},
  };
  ExpectCalls(calls);
}

TEST(StringBuiltins, SplitGivesTheCountThenThePieces) {
  // $r lists the count and then every piece, separated by "|".
  const std::vector<std::string> join = {"$r = $a[0]", "For $i = 1 To $a[0]",
                                         "$r = $r & \"|\" & $a[$i]", "Next"};
  struct Case {
    const char* call;
    const char* joined;
    int32_t errorValue;
  };
  // Each character of the delimiter text is a delimiter on its own. Without a match the whole text
  // is one piece and @error is 1. An empty delimiter splits into characters, and an empty text
  // with an empty delimiter gives a count of 0.
  const Case cases[] = {
      {R"(StringSplit("a,b,,c", ","))", "4|a|b||c", 0},
      {R"(StringSplit(",a,", ","))", "3||a|", 0},
      {R"(StringSplit("a;b,c", ",;"))", "3|a|b|c", 0},
      {R"(StringSplit("abc", ","))", "1|abc", 1},
      {R"(StringSplit("", ","))", "1|", 1},
      {R"(StringSplit("ab", ""))", "2|a|b", 0},
      {R"(StringSplit("", ""))", "0", 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = {std::string("$a = ") + c.call};
    lines.insert(lines.end(), join.begin(), join.end());
    const ScriptOutcome outcome = RunScript(lines);
    ASSERT_TRUE(outcome.reports.empty()) << c.call << ": " << outcome.reports[0];
    EXPECT_EQ(outcome.result, c.joined) << c.call;
    EXPECT_EQ(outcome.errorCode, c.errorValue) << c.call;
  }

  // The array ends after the last piece.
  const ScriptOutcome beyond = RunScript({R"($a = StringSplit("a,b", ","))", "$r = $a[3]"});
  // "a,b" makes elements 0 to 2, so index 3 is a report, not an empty value.
  ASSERT_EQ(beyond.reports.size(), 1u);
  EXPECT_NE(beyond.reports[0].find("subscript dimension range exceeded"), std::string::npos);
}

TEST(StringBuiltins, SplitRefusesAnArrayBeyondTheElementLimit) {
  // 2^24 - 1 characters would need 2^24 elements, one more than an array may have.
  std::vector<std::string> lines = LongTextSetup(24);
  lines.push_back("$s = StringTrimLeft($s, 1)");
  lines.push_back("$r = StringLen($s)");
  lines.push_back("$a = StringSplit($s, \"\")");
  // The report stops the script here, so $r keeps the length set two lines earlier.
  lines.push_back("$r = \"went on\"");
  const ScriptOutcome outcome = RunScript(lines);
  EXPECT_EQ(outcome.result, "16777215");
  ASSERT_EQ(outcome.reports.size(), 1u);
  EXPECT_NE(outcome.reports[0].find("Unable to allocate array - maximum total size is 16777216 "
                                    "elements."),
            std::string::npos);
}

TEST(StringBuiltins, StripWsAppliesItsFlagsInOrder) {
  // Flag 1 strips leading, 2 trailing and 8 all whitespace. Flag 4 reduces each run to its first
  // character, so tab then space leaves the tab and CR LF leaves CR. Characters 9 to 13 count as
  // whitespace, and an array argument gives an empty text with @error 1.
  const Call calls[] = {
      {R"(StringStripWS("  a  b  ", 1 + 2 + 4))", "a b"},
      {R"(StringStripWS("  a  b  ", 1))", "a  b  "},
      {R"(StringStripWS("  a  b  ", 2))", "  a  b"},
      {R"(StringStripWS("  a  b  ", 4))", " a b "},
      {R"(StringStripWS("  a  b  ", 8))", "ab"},
      {R"(StringStripWS("  a  b  ", 0))", "  a  b  "},
      {R"(StringStripWS(Chr(9) & Chr(10) & "a" & Chr(11) & Chr(12) & Chr(13) & " ", 3))", "a"},
      {R"(StringStripWS(Chr(9) & " a" & Chr(13) & Chr(10) & "b", 4))", "\ta\rb"},
      {R"(StringStripWS("   ", 1 + 2))", ""},
      {R"(StringStripWS($arr, 1))", "", 1},
  };
  ExpectCalls(calls, {"Dim $arr[2]"});
}

TEST(StringBuiltins, ClassTestsHoldForEveryCharacterAndForTheEmptyText) {
  // An empty text passes every class test. Characters above 127, such as 178 and 160, count as
  // neither digits nor spaces.
  const Call calls[] = {
      {R"(StringIsAlpha(""))", "1"},
      {R"(StringIsAlpha("abcXYZ"))", "1"},
      {R"(StringIsAlpha("ab1"))", "0"},
      {R"(StringIsAlpha("a b"))", "0"},
      {R"(StringIsAlnum("ab12"))", "1"},
      {R"(StringIsAlnum("ab_1"))", "0"},
      {R"(StringIsLower("abc"))", "1"},
      {R"(StringIsLower("abC"))", "0"},
      {R"(StringIsLower("ab1"))", "0"},
      {R"(StringIsUpper("ABC"))", "1"},
      {R"(StringIsUpper("AB1"))", "0"},
      {R"(StringIsDigit("0123456789"))", "1"},
      {R"(StringIsDigit("-1"))", "0"},
      {R"(StringIsXDigit("09afAF"))", "1"},
      {R"(StringIsXDigit("0x1F"))", "0"},
      {R"(StringIsXDigit("g"))", "0"},
      {R"(StringIsSpace(" " & Chr(9) & Chr(10) & Chr(11) & Chr(12) & Chr(13)))", "1"},
      {R"(StringIsSpace(" a"))", "0"},
      {R"(StringIsSpace(""))", "1"},
      {R"(StringIsAscii("abc~" & Chr(127)))", "1"},
      {R"(StringIsAscii("a" & Chr(128)))", "0"},
      {R"(StringIsAscii(Chr(255)))", "0"},
      {R"(StringIsDigit(Chr(178)))", "0"},
      {R"(StringIsSpace(Chr(160)))", "0"},
  };
  ExpectCalls(calls);
}

TEST(StringBuiltins, FloatAndIntegerTextsFollowTheirExactForm) {
  struct Case {
    const char* text;
    const char* isFloat;
    const char* isInt;
  };
  // A float needs exactly one decimal point, at least one digit and at most one leading sign. It
  // cannot have an exponent, a space or a hex prefix. An integer is an optional sign and digits
  // only, leading zeros allowed.
  const Case cases[] = {
      {"12.", "1", "0"},  {".5", "1", "0"},    {"-1.25", "1", "0"}, {"+.5", "1", "0"},
      {"12", "0", "1"},   {"-12", "0", "1"},   {"+007", "0", "1"},  {".", "0", "0"},
      {"+.", "0", "0"},   {"-.", "0", "0"},    {"", "0", "0"},      {"+", "0", "0"},
      {"-", "0", "0"},    {"1e5", "0", "0"},   {"1.2.3", "0", "0"}, {" 1.5", "0", "0"},
      {"1.5 ", "0", "0"}, {"--1.0", "0", "0"}, {"1-2", "0", "0"},   {"0x1A", "0", "0"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string("\"") + c.text + "\"";
    const Call calls[] = {{"StringIsFloat(" + text + ")", c.isFloat},
                          {"StringIsInt(" + text + ")", c.isInt}};
    ExpectCalls(calls);
  }
  // Numbers are judged by their text.
  const Call numbers[] = {{"StringIsFloat(1.5)", "1"}, {"StringIsFloat(2)", "0"},
                          {"StringIsInt(-3)", "1"}};
  ExpectCalls(numbers);
}

TEST(StringBuiltins, CharacterCodes) {
  // Asc gives the first character's code, or 0 for an empty text. Chr drops the fraction of 65.9,
  // and a string argument yields an empty text without an error. Chr(0) yields an empty text, and
  // codes outside 0 to 255 set @error to 1.
  const Call calls[] = {
      {R"(Asc("A"))", "65"},
      {R"(Asc("abc"))", "97"},
      {R"(Asc(""))", "0"},
      {R"(Asc(Chr(255)))", "255"},
      {R"(Asc(Chr(128)))", "128"},
      {R"(Chr(65))", "A"},
      {R"(Chr(65.9))", "A"},
      {R"(Chr(32) & Chr(126))", " ~"},
      {R"(Chr("65"))", ""},
      {R"(Chr($arr))", ""},
      {R"(StringLen(Chr(0)))", "0"},
      {R"(Chr(256))", "", 1},
      {R"(Chr(-1))", "", 1},
  };
  ExpectCalls(calls, {"Dim $arr[2]"});
}

TEST(StringBuiltins, HexWritesExactlyTheAskedDigitsOfTheUnsigned32BitValue) {
  // The value is taken modulo 2^32: -1 and 2^32 - 1 both give FFFFFFFF, and 2^32 + 16 gives 10.
  // Too few digits keep the low ones with @error 1, so 4660 (0x1234) gives "34". Digit counts
  // outside 1 to 8 fail, except 0 for the value 0.
  const Call calls[] = {
      {"Hex(255, 2)", "FF"},
      {"Hex(26, 4)", "001A"},
      {"Hex(256, 2)", "00", 1},
      {"Hex(4660, 2)", "34", 1},
      {"Hex(-1, 8)", "FFFFFFFF"},
      {"Hex(4294967295, 8)", "FFFFFFFF"},
      {"Hex(4294967296 + 16, 8)", "00000010"},
      {"Hex(-2147483648, 8)", "80000000"},
      {"Hex(255.9, 2)", "FF"},
      {R"(Hex("0x1f", 2))", "1F"},
      {"Hex(0, 0)", ""},
      {"Hex(1, 0)", "", 1},
      {"Hex(1, 9)", "", 1},
      {"Hex(1, -1)", "", 1},
  };
  ExpectCalls(calls);
}

TEST(StringBuiltins, DecReadsUpToEightHexadecimalDigits) {
  // Digits are read in either case, with no prefix or spaces. An empty text is 0 without error,
  // and nine digits give 0 with @error 1. "80000000" comes out positive, so the result is
  // unsigned.
  const Call calls[] = {
      {R"(Dec("ff"))", "255"},
      {R"(Dec("1A"))", "26"},
      {R"(Dec("FFFFFFFF"))", "4294967295"},
      {R"(Dec("80000000") > 0)", "1"},
      {R"(Dec(""))", "0"},
      {R"(Dec("xyz"))", "0", 1},
      {R"(Dec("0x10"))", "0", 1},
      {R"(Dec(" 1"))", "0", 1},
      {R"(Dec("123456789"))", "0", 1},
  };
  ExpectCalls(calls);
}

TEST(StringBuiltins, NumberAndStringConvertTheValueKind) {
  // Number reads the leading numeric part, a hex prefix or exponent included: " -1.5e2x" gives
  // -150. String values compare as texts, and "10" sorts before "9".
  const Call calls[] = {
      {R"(Number("12abc"))", "12"},
      {R"(Number("0x10"))", "16"},
      {R"(Number(" -1.5e2x"))", "-150"},
      {R"(Number("abc"))", "0"},
      // Numbers compare as numbers, strings as texts.
      {R"(Number("10") > Number("9"))", "1"},
      {"String(10) > String(9)", "0"},
      {"String(1 / 3)", "0.333333333333333"},
      {"String(0.5)", "0.5"},
      {"Number($arr) & String($arr)", "0"},
  };
  ExpectCalls(calls, {"Dim $arr[2]"});
}

TEST(StringBuiltins, FormatFillsConversionsAndEscapes) {
  // A conversion without a value writes nothing, so "%d-%s" with one value gives "5-". The escapes
  // \n, \r, \t and \% are read, while "\q" and "\\" stay as written. A lone trailing "%" or "\"
  // stays too, and all 32 conversions get their values.
  const Call calls[] = {
      {R"(StringFormat("%d-%s", 5))", "5-"},
      {R"(StringFormat("a%sb"))", "a"},
      {R"(StringFormat("%5.2f|%-4d|%04X|%s|%+d", 3.14159, 7, 255, "x", 3))",
       " 3.14|7   |00FF|x|+3"},
      {R"(StringFormat("%e %G %g", 12345.678, 0.00001, 100000))", "1.234568e+04 1E-05 100000"},
      {R"(StringFormat("%u %x %o %#x", -1, -1, 8, 255))", "4294967295 ffffffff 10 0xff"},
      {R"(StringFormat("%i %d", "12abc", 2.9))", "12 2"},
      {R"(StringFormat("%.3s|%6s|%-6s|", "abcdef", "ab", "ab"))", "abc|    ab|ab    |"},
      {R"(StringFormat("%%|\n|\r|\t|\%|\q|\\"))", "%|\n|\r|\t|%|\\q|\\\\"},
      {R"(StringFormat("100%"))", "100%"},
      {R"(StringFormat("end\"))", "end\\"},
      {R"(StringFormat("%s", 1 / 4))", "0.25"},
      {R"(StringFormat("%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d", )"
       "1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, "
       "1, 2)",
       "12345678901234567890123456789012"},
  };
  ExpectCalls(calls);
}

TEST(StringBuiltins, FormatKeepsUnsafeSpecificationsAwayFromTheCLibrary) {
  // In "%5%d" the "%5" meets another "%", so it stays as text and the "%d" that follows takes the
  // 7.
  const Call calls[] = {
      // A "%" that starts no conversion stands for itself and takes no value.
      {R"(StringFormat("%n|%d", 5))", "%n|5"},
      {R"(StringFormat("%*d|%d", 5))", "%*d|5"},
      {R"(StringFormat("%-*.*f|%d", 5))", "%-*.*f|5"},
      {R"(StringFormat("%5%d", 7))", "%57"},
      {R"(StringFormat("%p %a %c|%d", 5))", "%p %a %c|5"},
      {R"(StringFormat("%5 apples %d", 3))", "%5 apples 3"},
      // Length modifiers are read and left out: the value goes as the letter's own type.
      {R"(StringFormat("%ld %lf %hd %hhx %lld %I64d %Lf", 70000, 1.5, 70000, 300, 5, 6, 2.5))",
       "70000 1.500000 70000 12c 5 6 2.500000"},
      {R"(StringFormat("%ls|%hs", "wide", "narrow"))", "wide|narrow"},
      // Flags the C library does not define for a text conversion are left out.
      {R"(StringFormat("%#05s|% +s", "ab", "cd"))", "   ab|cd"},
      {R"(StringFormat("%ln%d", 5))", "%ln5"},
  };
  ExpectCalls(calls);
}

TEST(StringBuiltins, FormatOutputHasNoFixedSize) {
  // Widths and precisions stop at a million. "%.99999999f" of 1.5 is "1." plus a million digits,
  // 1000002; the "e" form adds "e+00" for 1000006. 1e308 has 309 integer digits, and with the
  // point and 3000 decimals that makes 3310.
  const Call calls[] = {
      {R"(StringLen(StringFormat("%99999d", 5)))", "99999"},
      {R"(StringRight(StringFormat("%99999d", 5), 2))", " 5"},
      {R"(StringLen(StringFormat("%-99999sx", "a")))", "100000"},
      // Widths and precisions are cut to a million.
      {R"(StringLen(StringFormat("%2147483648d", 5)))", "1000000"},
      {R"(StringLen(StringFormat("%99999999999999999999d", 5)))", "1000000"},
      {R"(StringLen(StringFormat("%.99999999f", 1.5)))", "1000002"},
      {R"(StringLen(StringFormat("%.99999999e", 1.5)))", "1000006"},
      {R"(StringLen(StringFormat("%.3000f", 1e308)))", "3310"},
      // A text is cut to 65535 characters; padding comes on top.
      {R"(StringLen(StringFormat("%s", $s)))", "65535"},
      {R"(StringLen(StringFormat("%s%s", $s, $s)))", "131070"},
      {R"(StringLen(StringFormat("%70000s", $s)))", "70000"},
  };
  // $s holds 131072 characters, so each "%s" is cut to 65535, and a width of 70000 pads that cut
  // text.
  ExpectCalls(calls, LongTextSetup(17));
}

}  // namespace
}  // namespace tavrix
