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

// ApplyBinary's result for two Numbers and an arithmetic operator (other than ^) or a
// comparison, worked out inline; false, with nothing done, for anything else.
inline bool ApplyToNumbers(Operator op, Variant& left, const Variant& right) {
  if (!left.IsNumber() || !right.IsNumber()) return false;
  const double l = left.AsNumber();
  const double r = right.AsNumber();
  switch (op) {
    case Operator::Add: left.SetNumber(l + r); return true;
    case Operator::Subtract: left.SetNumber(l - r); return true;
    case Operator::Multiply: left.SetNumber(l * r); return true;
    case Operator::Divide: left.SetNumber(l / r); return true;
    case Operator::Less: left.SetInteger(l < r ? 1 : 0); return true;
    case Operator::Greater: left.SetInteger(l > r ? 1 : 0); return true;
    case Operator::LessEqual: left.SetInteger(l <= r ? 1 : 0); return true;
    case Operator::GreaterEqual: left.SetInteger(l >= r ? 1 : 0); return true;
    case Operator::NotEqual: left.SetInteger(l != r ? 1 : 0); return true;
    case Operator::Equal: left.SetInteger(l == r ? 1 : 0); return true;
    default: return false;
  }
}

}  // namespace tavrix
