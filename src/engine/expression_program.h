#pragma once
// An expression compiled once from its tokens. The operator-precedence parse, driven by the
// same action table the token walker uses, does not depend on the values, only on which way a
// short-circuited AND or OR goes; so it is run once, ahead of time, along every such way, and
// what is left for each evaluation is the order in which operands are read and operators
// applied. Order, precedence and the points where errors are reported are therefore those of
// the token walker by construction.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/operators.h"
#include "engine/token.h"

namespace tavrix {

enum class ExpressionStepCode : uint8_t {
  PushLiteral,   // the Literal token at `position`
  PushVariable,  // the Variable token at `position`, not followed by "["
  PushElement,   // the Variable token at `position`, followed by "[", read by the token walker
  PushOperand,   // any other operand starting at `position`, read by the token walker
  ApplyUnary,    // `op` applied to the top of the stack
  ApplyBinary,   // `op` applied to the two operands on top of the stack
  ShortCircuit,  // `op` is AND or OR: when the top decides it, the top becomes 0 or 1 and the
                 // evaluation goes on at step `target`
  Accept,        // the top is the result; the expression ends at `position`
  Fail,          // error `message` at the expression's first column
};

struct ExpressionStep {
  ExpressionStepCode code;
  Operator op = Operator::End;
  uint16_t message = 0;
  uint32_t position = 0;
  uint32_t target = 0;
};

// The token reading both the walker and the compiler share.
bool IsOperandToken(TokenKind kind);
// The operator a token stands for; a minus after an operand or ")" subtracts, elsewhere negates.
Operator OperatorFor(const Token& token, bool afterOperand);
// Moves `position` past the right side of a decided AND or OR: to the first ")", "," or "]"
// that closes what the operator stands in, or keyword other than NOT, outside brackets. False
// when the line ends inside a bracket.
bool SkipShortCircuitedSide(const TokenList& tokens, size_t& position);

class ExpressionProgram {
 public:
  // The expression starting at `position`; nullptr when its form cannot be fixed ahead of time
  // (an operand whose end depends on the values), which leaves it to the token walker.
  static std::unique_ptr<ExpressionProgram> Compile(const TokenList& tokens, size_t position);

  std::span<const ExpressionStep> Steps() const { return steps_; }

 private:
  std::vector<ExpressionStep> steps_;
};

}  // namespace tavrix
