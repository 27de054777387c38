#pragma once
// The operators of expressions: which operator the parser applies first, and what each one
// computes from its operands. The evaluator drives both from its operand and operator stacks.

#include <cstdint>

#include "engine/variant.h"

namespace tavrix {

// Operator codes in the order of the action table's rows and columns.
enum class Operator : uint8_t {
  Less, Greater, LessEqual, GreaterEqual, NotEqual, Equal, StrictEqual, And, Or, Concat, Not,
  Add, Subtract, Multiply, Divide, Power, Negate, Open, Close, End,
};

enum class ParseAction : uint8_t {
  Shift,                // push the incoming operator
  Reduce,               // apply the operator on top, then look again
  CloseBracket,         // reduce down to the matching "(" and drop it
  Accept,               // the expression is complete
  MissingRightBracket,  // error 7
  UnbalancedBrackets,   // error 9
};

// The action for the operator on top of the stack and the incoming one. Close is never pushed;
// should it ever be on top, the answer is UnbalancedBrackets so that evaluation stops.
ParseAction ActionFor(Operator top, Operator incoming);

// Not and Negate take one operand.
bool IsUnary(Operator op);

// `left op right`, result written into `left` (the evaluator pops the right operand first).
// Operators never fail on values: kinds convert, and an Array or Reference side gives a neutral
// result. Open, Close, End and the unary operators leave `left` as it is.
void ApplyBinary(Operator op, Variant& left, const Variant& right);

// `op operand`, result written into `operand`; binary operators leave it as it is.
void ApplyUnary(Operator op, Variant& operand);

// The comparison `op` of two Numbers: true, with `holds` set, when `op` compares; false, with
// nothing done, for every other operator.
inline bool CompareNumbers(Operator op, double l, double r, bool& holds) {
  switch (op) {
    case Operator::Less: holds = l < r; return true;
    case Operator::Greater: holds = l > r; return true;
    case Operator::LessEqual: holds = l <= r; return true;
    case Operator::GreaterEqual: holds = l >= r; return true;
    case Operator::NotEqual: holds = l != r; return true;
    case Operator::Equal: holds = l == r; return true;
    default: return false;
  }
}

// ApplyBinary's result for two Numbers and an arithmetic operator (other than ^) or a
// comparison (1 or 0), worked out inline; false, with nothing done, for any other operator.
inline bool ComputeNumbers(Operator op, double l, double r, double& value) {
  switch (op) {
    case Operator::Add: value = l + r; return true;
    case Operator::Subtract: value = l - r; return true;
    case Operator::Multiply: value = l * r; return true;
    case Operator::Divide: value = l / r; return true;
    default: {
      bool holds = false;
      if (!CompareNumbers(op, l, r, holds)) return false;
      value = holds ? 1 : 0;
      return true;
    }
  }
}

// ComputeNumbers on two values, the result written into `left`; false, with nothing done, when
// either is not a Number or the operator is not one of those.
inline bool ApplyToNumbers(Operator op, Variant& left, const Variant& right) {
  if (!left.IsNumber() || !right.IsNumber()) return false;
  double value = 0;
  if (!ComputeNumbers(op, left.AsNumber(), right.AsNumber(), value)) return false;
  left.SetNumber(value);
  return true;
}

}  // namespace tavrix
