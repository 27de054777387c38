/*
 * Tests the expression engine's operator layer in two parts. The first is the shift-reduce action
 * that ActionFor returns for an operator on top of the stack and an incoming one. The second is
 * the value that ApplyBinary and ApplyUnary leave in a Variant. The table tests derive most
 * expected actions from a local binding ranking instead of listing every pair, then pin down named
 * precedence facts and the bracket and end-marker cases. The result tests run each operator on a
 * copy of the left operand and check both its kind and its text form, which is how infinities, NaN
 * and rounding are checked.
 */
#include "engine/operators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tavrix {
namespace {

using enum Operator;

// These are the fifteen operators that sit between two operands. The loops below pair each with
// each, so an operator added here gets its row and column checked in the table.
const std::vector<Operator> kBinaryOperators = {
    Less, Greater, LessEqual, GreaterEqual, NotEqual, Equal, StrictEqual, And, Or, Concat,
    Add, Subtract, Multiply, Divide, Power,
};

// How tightly an operator binds, loosest first; prefix operators bind tightest of all.
int BindingLevel(Operator op) {
  // Comparisons sit at level 1, between AND/OR and concatenation. So a Concat on top (2) with an
  // incoming Equal (1) reduces, while an And on top (0) with the same Equal shifts.
  switch (op) {
    case And: case Or: return 0;
    case Concat: return 2;
    case Add: case Subtract: return 3;
    case Multiply: case Divide: return 4;
    case Power: return 5;
    case Not: case Negate: return 6;
    default: return 1;  // the seven comparisons
  }
}

// Expects Reduce when the top binds at least as tightly as the incoming operator. Equal levels
// therefore group to the left: top Add (3) with incoming Subtract (3) reduces, and top Add with
// incoming Multiply (4) shifts.
TEST(ActionTable, BindingOrderOfOperatorsBetweenOperands) {
  // Everything that can sit on the stack above the end marker, except "(".
  std::vector<Operator> tops = kBinaryOperators;
  tops.push_back(Not);
  tops.push_back(Negate);
  for (Operator top : tops) {
    for (Operator incoming : kBinaryOperators) {
      // A tighter incoming operator waits on the stack; an equal one groups left to right.
      ParseAction expected = BindingLevel(top) >= BindingLevel(incoming) ? ParseAction::Reduce
                                                                         : ParseAction::Shift;
      // Casting to int prints the enum's code, so a failure names the exact pair.
      EXPECT_EQ(ActionFor(top, incoming), expected)
          << "top " << int(top) << ", incoming " << int(incoming);
    }
    // A prefix operator or "(" starts a new operand; ")" and the end close what is open.
    EXPECT_EQ(ActionFor(top, Not), ParseAction::Shift) << int(top);
    EXPECT_EQ(ActionFor(top, Negate), ParseAction::Shift) << int(top);
    EXPECT_EQ(ActionFor(top, Open), ParseAction::Shift) << int(top);
    EXPECT_EQ(ActionFor(top, Close), ParseAction::CloseBracket) << int(top);
    // End reduces against every real top, so the stack drains down to the end marker before Accept
    // can happen.
    EXPECT_EQ(ActionFor(top, End), ParseAction::Reduce) << int(top);
  }
}

TEST(ActionTable, NamedPrecedenceFacts) {
  // * binds tighter than +.
  EXPECT_EQ(ActionFor(Add, Multiply), ParseAction::Shift);
  EXPECT_EQ(ActionFor(Multiply, Add), ParseAction::Reduce);
  // 2 ^ 3 ^ 2 groups to the left.
  EXPECT_EQ(ActionFor(Power, Power), ParseAction::Reduce);
  // -2 ^ 2 and NOT 1 + 1 apply the prefix operator first.
  EXPECT_EQ(ActionFor(Negate, Power), ParseAction::Reduce);
  EXPECT_EQ(ActionFor(Not, Add), ParseAction::Reduce);
  // 1 + 2 & 3 adds first; "a" & "b" = "AB" concatenates first; AND is looser than "=".
  EXPECT_EQ(ActionFor(Concat, Add), ParseAction::Shift);
  EXPECT_EQ(ActionFor(Concat, Equal), ParseAction::Reduce);
  EXPECT_EQ(ActionFor(And, Equal), ParseAction::Shift);
  EXPECT_EQ(ActionFor(Equal, Or), ParseAction::Reduce);
}

// Open and End act as the loosest tops, so everything shifts onto them. They differ only against
// Close and End, giving four outcomes: a matched pair, an unclosed bracket, a stray closing
// bracket and a finished expression.
TEST(ActionTable, BracketsAndTheEndOfTheExpression) {
  for (Operator incoming : kBinaryOperators) {
    EXPECT_EQ(ActionFor(Open, incoming), ParseAction::Shift) << int(incoming);
    EXPECT_EQ(ActionFor(End, incoming), ParseAction::Shift) << int(incoming);
  }
  for (Operator incoming : {Not, Negate, Open}) {
    EXPECT_EQ(ActionFor(Open, incoming), ParseAction::Shift) << int(incoming);
    EXPECT_EQ(ActionFor(End, incoming), ParseAction::Shift) << int(incoming);
  }
  EXPECT_EQ(ActionFor(Open, Close), ParseAction::CloseBracket);
  EXPECT_EQ(ActionFor(Open, End), ParseAction::MissingRightBracket);  // "(1"
  EXPECT_EQ(ActionFor(End, Close), ParseAction::UnbalancedBrackets);  // "1)"
  EXPECT_EQ(ActionFor(End, End), ParseAction::Accept);
}

TEST(ActionTable, OnlyNotAndNegateAreUnary) {
  // Walks every code from 0 up to End. The check therefore covers all operators only while End is
  // the last enumerator and the codes run without gaps.
  for (int code = 0; code <= int(End); ++code) {
    auto op = static_cast<Operator>(code);
    EXPECT_EQ(IsUnary(op), op == Not || op == Negate) << code;
  }
}

// Short builders keep the case tables readable: N makes a Number Variant and S a String one.
Variant N(double value) { return Variant::Number(value); }
Variant S(const char* text) { return Variant::String(text); }

// A result is checked by its kind and its AsText rendering. Comparing text avoids exact
// floating-point comparison and lets inf and nan be written directly.
struct Expected {
  bool isString;
  std::string text;
};
Expected Num(const char* text) { return {false, text}; }
Expected Str(const char* text) { return {true, text}; }

// Strings are quoted and numbers are not, so a failure label shows each operand's kind; "1" and 1
// behave differently under several operators.
std::string Describe(const Variant& value) {
  return value.IsString() ? "\"" + value.AsText() + "\"" : value.AsText();
}

struct BinaryCase {
  Variant left;
  Operator op;
  Variant right;
  Expected expected;
};

void CheckBinaryCases(const std::vector<BinaryCase>& cases) {
  for (const BinaryCase& c : cases) {
    std::string label = Describe(c.left) + " op" + std::to_string(int(c.op)) + " " +
                        Describe(c.right);
    // ApplyBinary writes its result into the left operand, so it works on a copy and leaves the
    // case table unchanged.
    Variant result = c.left;
    ApplyBinary(c.op, result, c.right);
    EXPECT_EQ(result.IsString(), c.expected.isString) << label;
    EXPECT_EQ(result.AsText(), c.expected.text) << label;
  }
}

// Two strings compare as text, ignoring letter case. If either side is a number, both are read as
// numbers. So "10" < "9" holds but 10 < "9" does not, "0x10" reads as 16, and "abc" reads as 0,
// which makes -1 > "abc" false.
TEST(OperatorResults, ComparisonsAreTextualOnlyBetweenTwoStrings) {
  CheckBinaryCases({
      {S("abc"), Equal, S("ABC"), Num("1")},
      {S("abc"), NotEqual, S("ABC"), Num("0")},
      {S("10"), Less, S("9"), Num("1")},
      {S("10"), Greater, S("9"), Num("0")},
      {N(10), Less, S("9"), Num("0")},
      {S("10"), Greater, N(9), Num("1")},
      {S("1.0"), Equal, N(1), Num("1")},
      {S("1.0"), Equal, S("1"), Num("0")},
      {S("0x10"), Equal, N(16), Num("1")},
      // Letters compare as lower case, so "_" (between the two alphabets) is below "A".
      {S("_"), Less, S("A"), Num("1")},
      {S("a"), Less, S("B"), Num("1")},
      {S("ab"), Less, S("abc"), Num("1")},
      {S(""), GreaterEqual, S(""), Num("1")},
      // Bytes above 127 are unsigned and are not letters to fold.
      {S("\x80"), Greater, S("z"), Num("1")},
      {S("\xC9"), Equal, S("\xE9"), Num("0")},
      {N(1), LessEqual, N(1), Num("1")},
      {N(2), GreaterEqual, N(3), Num("0")},
      {N(-1), Greater, S("abc"), Num("0")},
      {N(1), NotEqual, N(1), Num("0")},
  });
}

// Compares the text forms with letter case. 1.50 renders as "1.5", and 0.1 + 0.2 renders with 15
// significant digits as 0.3, like the 1/3 case under Concat, so both match. "1.0" does not match
// 1.
TEST(OperatorResults, StrictEqualityComparesTheTextForms) {
  CheckBinaryCases({
      {N(1), StrictEqual, S("1"), Num("1")},
      {N(1.50), StrictEqual, S("1.5"), Num("1")},
      {S("a"), StrictEqual, S("A"), Num("0")},
      {S("1.0"), StrictEqual, N(1), Num("0")},
      {N(0.1 + 0.2), StrictEqual, N(0.3), Num("1")},
      {S(""), StrictEqual, S(""), Num("1")},
  });
}

// A string is true when it is non-empty, whatever its digits, so "0" AND 1 gives 1 and " " counts
// as true. A number is true when it is non-zero.
TEST(OperatorResults, AndOrUseTheTruthOfEachSide) {
  CheckBinaryCases({
      {S("0"), And, N(1), Num("1")},
      {S(""), Or, N(0), Num("0")},
      {N(0.5), And, S("x"), Num("1")},
      {N(0), And, N(1), Num("0")},
      {N(0), Or, S(" "), Num("1")},
  });
}

// Both sides become their text forms, and numbers render to 15 significant digits, so 1/3 joins as
// 0.333333333333333.
TEST(OperatorResults, ConcatenationMakesAString) {
  CheckBinaryCases({
      {N(1), Concat, N(2), Str("12")},
      {S("a"), Concat, N(1.5), Str("a1.5")},
      {S(""), Concat, S(""), Str("")},
      {N(1.0 / 3), Concat, S("x"), Str("0.333333333333333x")},
  });
}

// Strings are read as numbers from their leading part: leading spaces are skipped, trailing
// letters are dropped, 0x marks hex, and empty or non-numeric text reads as 0. So " 3.5abc" gives
// 3.5, and -1 / "" is a division by zero giving -inf.
TEST(OperatorResults, ArithmeticReadsBothSidesAsNumbers) {
  CheckBinaryCases({
      {S("1"), Add, S("2"), Num("3")},
      {S("0x10"), Add, N(1), Num("17")},
      {N(7), Subtract, S("10"), Num("-3")},
      {N(2), Multiply, S(" 3.5abc"), Num("7")},
      {S("abc"), Multiply, N(5), Num("0")},
      {N(1), Divide, N(4), Num("0.25")},
      {N(1), Divide, N(0), Num("inf")},
      {N(-1), Divide, S(""), Num("-inf")},
      {N(0), Divide, N(0), Num("nan")},
  });
}

// Integral exponents give exact results such as 1024 and 0.25, 4 ^ 0.5 gives the square root 2,
// and 0 ^ 0 gives 1.
TEST(OperatorResults, Power) {
  CheckBinaryCases({
      {N(2), Power, N(-1), Num("0.5")},
      {N(2), Power, N(10), Num("1024")},
      {N(3), Power, N(2), Num("9")},
      {N(10), Power, N(-2), Num("0.01")},
      {N(4), Power, N(0.5), Num("2")},
      {S("2"), Power, S("3"), Num("8")},
      {N(0), Power, N(0), Num("1")},
      {N(0), Power, N(-1), Num("1")},
      {N(0), Power, N(2), Num("0")},
      // A negative base has a real power only for an integral exponent.
      {N(-2), Power, N(3), Num("-8")},
      {N(-2), Power, N(-2), Num("0.25")},
      {N(-8), Power, N(1.0 / 3), Num("nan")},
  });
}

struct UnaryCase {
  Operator op;
  Variant operand;
  const char* expected;  // always a Number
};

TEST(OperatorResults, NotAndNegate) {
  const UnaryCase cases[] = {
      {Not, S(""), "1"},     {Not, S("0"), "1"},   {Not, S("0x0"), "1"},
      {Not, N(-0.9), "1"},   {Not, N(0.5), "1"},   {Not, S("abc"), "1"},
      {Not, S("1"), "0"},    {Not, N(2), "0"},     {Not, S("0x1"), "0"},
      // The whole number reading counts, not just its leading digits.
      {Not, S("0.5e1"), "0"},
      {Not, N(std::nan("")), "0"},
      {Negate, N(5), "-5"},  {Negate, S("-2.5"), "2.5"},  {Negate, S("0x10"), "-16"},
  };
  // Every unary result must be a Number whatever the operand's kind, and its rendered text is
  // compared.
  for (const UnaryCase& c : cases) {
    Variant result = c.operand;
    ApplyUnary(c.op, result);
    EXPECT_TRUE(result.IsNumber()) << int(c.op) << " " << Describe(c.operand);
    EXPECT_EQ(result.AsText(), c.expected) << int(c.op) << " " << Describe(c.operand);
  }
}

}  // namespace
}  // namespace tavrix
