#include "engine/operators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace tavrix {
namespace {

constexpr int kOperatorCount = static_cast<int>(Operator::End) + 1;

// One row per operator on top of the stack, one letter per incoming operator. Columns are
// grouped: comparisons, AND OR, &, NOT, + -, * /, ^, negate, (, ), end.
// S shift, R reduce, B close bracket, A accept, 7 missing ")", 9 unbalanced brackets.
constexpr std::string_view kActionRows[kOperatorCount] = {
    "RRRRRRR RR S S SS SS S S S B R",  // <
    "RRRRRRR RR S S SS SS S S S B R",  // >
    "RRRRRRR RR S S SS SS S S S B R",  // <=
    "RRRRRRR RR S S SS SS S S S B R",  // >=
    "RRRRRRR RR S S SS SS S S S B R",  // <>
    "RRRRRRR RR S S SS SS S S S B R",  // =
    "RRRRRRR RR S S SS SS S S S B R",  // ==
    "SSSSSSS RR S S SS SS S S S B R",  // AND
    "SSSSSSS RR S S SS SS S S S B R",  // OR
    "RRRRRRR RR R S SS SS S S S B R",  // &
    "RRRRRRR RR R S RR RR R S S B R",  // NOT
    "RRRRRRR RR R S RR SS S S S B R",  // +
    "RRRRRRR RR R S RR SS S S S B R",  // -
    "RRRRRRR RR R S RR RR S S S B R",  // *
    "RRRRRRR RR R S RR RR S S S B R",  // /
    "RRRRRRR RR R S RR RR R S S B R",  // ^
    "RRRRRRR RR R S RR RR R S S B R",  // negate
    "SSSSSSS SS S S SS SS S S S B 7",  // (
    "9999999 99 9 9 99 99 9 9 9 9 9",  // ) is never pushed
    "SSSSSSS SS S S SS SS S S S 9 A",  // end
};

constexpr bool IsActionLetter(char letter) {
  return letter == 'S' || letter == 'R' || letter == 'B' || letter == 'A' || letter == '7' ||
         letter == '9';
}

constexpr ParseAction ActionOfLetter(char letter) {
  switch (letter) {
    case 'S': return ParseAction::Shift;
    case 'R': return ParseAction::Reduce;
    case 'B': return ParseAction::CloseBracket;
    case 'A': return ParseAction::Accept;
    case '7': return ParseAction::MissingRightBracket;
    default: return ParseAction::UnbalancedBrackets;
  }
}

// Every row names exactly one action per operator, so no cell is left to a default.
constexpr bool RowsAreComplete() {
  for (std::string_view row : kActionRows) {
    int cells = 0;
    for (char letter : row) {
      if (letter == ' ') continue;
      if (!IsActionLetter(letter)) return false;
      ++cells;
    }
    if (cells != kOperatorCount) return false;
  }
  return true;
}
static_assert(RowsAreComplete());

using ActionTable = std::array<std::array<ParseAction, kOperatorCount>, kOperatorCount>;

constexpr ActionTable BuildActionTable() {
  ActionTable table{};
  for (int top = 0; top < kOperatorCount; ++top) {
    int incoming = 0;
    for (char letter : kActionRows[top]) {
      if (letter != ' ') table[top][incoming++] = ActionOfLetter(letter);
    }
  }
  return table;
}

constexpr ActionTable kActionTable = BuildActionTable();

char LowerAsciiLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Byte order with A to Z read as a to z, so "_" sorts before "A" as it does before "a"; the
// same on every platform, whatever the locale.
int CompareTextIgnoringCase(std::string_view left, std::string_view right) {
  size_t common = std::min(left.size(), right.size());
  for (size_t i = 0; i < common; ++i) {
    auto l = static_cast<unsigned char>(LowerAsciiLetter(left[i]));
    auto r = static_cast<unsigned char>(LowerAsciiLetter(right[i]));
    if (l != r) return l < r ? -1 : 1;
  }
  if (left.size() == right.size()) return 0;
  return left.size() < right.size() ? -1 : 1;
}

// Whether `left op right` holds for a comparison operator; a NaN is neither smaller, larger
// nor equal.
template <typename T>
bool Holds(Operator op, const T& left, const T& right) {
  switch (op) {
    case Operator::Less: return left < right;
    case Operator::Greater: return left > right;
    case Operator::LessEqual: return left <= right;
    case Operator::GreaterEqual: return left >= right;
    case Operator::NotEqual: return left != right;
    default: return left == right;
  }
}

bool Compare(Operator op, const Variant& left, const Variant& right) {
  // An array is neither smaller, larger nor equal to anything.
  if (left.IsArraySide() || right.IsArraySide()) return op == Operator::NotEqual;
  if (left.IsString() && right.IsString()) {
    return Holds(op, CompareTextIgnoringCase(left.AsText(), right.AsText()), 0);
  }
  return Holds(op, left.AsNumber(), right.AsNumber());
}

double Power(double x, double y) {
  if (x == 0 && y <= 0) return 1;  // 0^0 and 0^-1 are 1
  if (x < 0) {
    // Only an integral exponent gives a real power of a negative base.
    return std::trunc(y) == y ? std::pow(x, y) : std::numeric_limits<double>::quiet_NaN();
  }
  // Through the base-2 logarithm in extended precision; 0 for x == 0 and y > 0.
  long double exponent = static_cast<long double>(y) * std::log2(static_cast<long double>(x));
  return static_cast<double>(std::exp2(exponent));
}

double Arithmetic(Operator op, double left, double right) {
  switch (op) {
    case Operator::Add: return left + right;
    case Operator::Subtract: return left - right;
    case Operator::Multiply: return left * right;
    case Operator::Divide: return left / right;  // IEEE infinity or NaN for a zero divisor
    default: return Power(left, right);
  }
}

}  // namespace

ParseAction ActionFor(Operator top, Operator incoming) {
  return kActionTable[static_cast<int>(top)][static_cast<int>(incoming)];
}

bool IsUnary(Operator op) { return op == Operator::Not || op == Operator::Negate; }

void ApplyBinary(Operator op, Variant& left, const Variant& right) {
  switch (op) {
    case Operator::Less:
    case Operator::Greater:
    case Operator::LessEqual:
    case Operator::GreaterEqual:
    case Operator::NotEqual:
    case Operator::Equal:
      left.SetInteger(Compare(op, left, right) ? 1 : 0);
      return;
    case Operator::StrictEqual: {
      bool same = !left.IsArraySide() && !right.IsArraySide() && left.AsText() == right.AsText();
      left.SetInteger(same ? 1 : 0);
      return;
    }
    case Operator::And:
    case Operator::Or: {
      bool result = false;
      if (!left.IsArraySide() && !right.IsArraySide()) {
        result = op == Operator::And ? left.IsTrue() && right.IsTrue()
                                     : left.IsTrue() || right.IsTrue();
      }
      left.SetInteger(result ? 1 : 0);
      return;
    }
    case Operator::Concat: {
      if (left.IsArraySide() || right.IsArraySide()) return;
      if (left.IsString()) {
        left.AppendText(right.AsText());  // the operand is already a copy of its own
        return;
      }
      std::string text = left.AsText();
      text += right.AsText();
      left.SetString(std::move(text));
      return;
    }
    case Operator::Add:
    case Operator::Subtract:
    case Operator::Multiply:
    case Operator::Divide:
    case Operator::Power:
      if (left.IsArraySide() || right.IsArraySide()) return;
      left.SetNumber(Arithmetic(op, left.AsNumber(), right.AsNumber()));
      return;
    case Operator::Not:
    case Operator::Negate:
    case Operator::Open:
    case Operator::Close:
    case Operator::End:
      return;
  }
}

void ApplyUnary(Operator op, Variant& operand) {
  if (operand.IsArraySide()) return;
  if (op == Operator::Not) {
    // The value truncated toward zero: NOT 0.5 and NOT -0.9 are 1.
    operand.SetInteger(std::trunc(operand.AsNumber()) == 0 ? 1 : 0);
  } else if (op == Operator::Negate) {
    operand.SetNumber(operand.AsNumber() * -1);
  }
}

}  // namespace tavrix
