// Expressions: an operator-precedence parser over one line's tokens, driven by the action table.

#include <vector>

#include "engine/keyword_table.h"
#include "engine/messages.h"
#include "engine/operators.h"
#include "engine/script_engine.h"

namespace tavrix {
namespace {

bool IsOperandToken(TokenKind kind) {
  return kind == TokenKind::Literal || kind == TokenKind::Variable || kind == TokenKind::Macro ||
         kind == TokenKind::BuiltinFunction || kind == TokenKind::UserFunction;
}

// The operator a token stands for; a minus after an operand or ")" subtracts, elsewhere negates.
Operator OperatorFor(const Token& token, bool afterOperand) {
  switch (token.kind) {
    case TokenKind::Less: return Operator::Less;
    case TokenKind::Greater: return Operator::Greater;
    case TokenKind::LessEqual: return Operator::LessEqual;
    case TokenKind::GreaterEqual: return Operator::GreaterEqual;
    case TokenKind::NotEqual: return Operator::NotEqual;
    case TokenKind::Equal: return Operator::Equal;
    case TokenKind::StrictEqual: return Operator::StrictEqual;
    case TokenKind::Concat: return Operator::Concat;
    case TokenKind::Plus: return Operator::Add;
    case TokenKind::Minus: return afterOperand ? Operator::Subtract : Operator::Negate;
    case TokenKind::Multiply: return Operator::Multiply;
    case TokenKind::Divide: return Operator::Divide;
    case TokenKind::Power: return Operator::Power;
    case TokenKind::LeftParen: return Operator::Open;
    case TokenKind::RightParen: return Operator::Close;
    case TokenKind::Keyword:
      if (IsKeyword(token, Keyword::And)) return Operator::And;
      if (IsKeyword(token, Keyword::Or)) return Operator::Or;
      if (IsKeyword(token, Keyword::Not)) return Operator::Not;
      return Operator::End;
    default: return Operator::End;
  }
}

// Applies the operator on top of the stack. False when it lacks operands above `operandBase`.
bool Reduce(std::vector<Variant>& operands, size_t operandBase, std::vector<Operator>& operators) {
  const Operator op = operators.back();
  if (op == Operator::Open) {
    operators.pop_back();
    return true;
  }
  const size_t available = operands.size() - operandBase;
  if (IsUnary(op)) {
    if (available < 1) return false;
    ApplyUnary(op, operands.back());
  } else {
    if (available < 2) return false;
    ApplyBinary(op, operands[operands.size() - 2], operands.back());
    operands.pop_back();
  }
  operators.pop_back();
  return true;
}

// Gives back the stack space one evaluation used, however it ends.
// Counts one level of nesting for as long as it lives.
class DepthCount {
 public:
  explicit DepthCount(int32_t& depth) : depth_(depth) { ++depth_; }
  ~DepthCount() { --depth_; }
  DepthCount(const DepthCount&) = delete;
  DepthCount& operator=(const DepthCount&) = delete;

 private:
  int32_t& depth_;
};

class StackFrame {
 public:
  StackFrame(std::vector<Variant>& operands, std::vector<Operator>& operators)
      : operands_(operands),
        operators_(operators),
        operandBase_(operands.size()),
        operatorBase_(operators.size()) {}
  ~StackFrame() {
    operands_.resize(operandBase_);
    operators_.resize(operatorBase_);
  }
  size_t OperandBase() const { return operandBase_; }
  size_t OperandCount() const { return operands_.size() - operandBase_; }

 private:
  std::vector<Variant>& operands_;
  std::vector<Operator>& operators_;
  size_t operandBase_;
  size_t operatorBase_;
};

}  // namespace

int ScriptEngine::EvaluateExpression(const TokenList& tokens, size_t& position, Variant& result) {
  const int firstColumn = tokens.At(position).column;
  auto fail = [&](int messageNumber) {
    ReportError(messageNumber, firstColumn);
    return 1;
  };
  if (expressionDepth_ >= kExpressionDepthLimit) return fail(kErrorRecursionTooDeep);
  const DepthCount depth(expressionDepth_);
  // The stacks belong to the engine and grow once; a nested evaluation (a function call in an
  // operand) works above this one's part of them.
  std::vector<Variant>& operands = operandStack_;
  std::vector<Operator>& operators = operatorStack_;
  const StackFrame frame(operands, operators);
  operators.push_back(Operator::End);
  bool afterOperand = false;

  for (;;) {
    const Token& token = tokens.At(position);
    if (IsOperandToken(token.kind)) {
      // Literals and plain variables are copied straight onto the stack; other operands may
      // evaluate nested expressions on the same stack, so they are made aside first.
      if (token.kind == TokenKind::Literal) {
        operands.push_back(token.value);
        ++position;
        afterOperand = true;
        continue;
      }
      if (token.kind == TokenKind::Variable &&
          tokens.At(position + 1).kind != TokenKind::LeftBracket) {
        if (const Variant* variable = FindVariable(token); variable && !variable->IsArray()) {
          operands.push_back(*variable);
          ++position;
          afterOperand = true;
          continue;
        }
      }
      Variant value;
      if (EvaluateOperand(tokens, position, value) != 0) return 1;
      operands.push_back(std::move(value));
      afterOperand = true;
      continue;
    }
    const Operator incoming = OperatorFor(token, afterOperand);
    if (incoming != Operator::End) ++position;
    afterOperand = incoming == Operator::Close;

    bool nextToken = false;
    while (!nextToken) {
      switch (ActionFor(operators.back(), incoming)) {
        case ParseAction::Shift:
          operators.push_back(incoming);
          if ((incoming == Operator::And || incoming == Operator::Or) && frame.OperandCount() > 0) {
            // The left side is complete: AND and OR bind loosest.
            const bool decided = (incoming == Operator::And) != operands.back().IsTrue();
            if (decided) {
              if (!SkipShortCircuitedSide(tokens, position)) return fail(kErrorInExpression);
              operands.back() = Variant::Integer(incoming == Operator::And ? 0 : 1);
              operators.pop_back();
            }
          }
          nextToken = true;
          break;
        case ParseAction::Reduce:
          if (!Reduce(operands, frame.OperandBase(), operators)) return fail(kErrorInExpression);
          break;
        case ParseAction::CloseBracket:
          while (operators.back() != Operator::Open) {
            if (operators.back() == Operator::End) return fail(kErrorUnbalancedBrackets);
            if (!Reduce(operands, frame.OperandBase(), operators)) return fail(kErrorInExpression);
          }
          operators.pop_back();
          nextToken = true;
          break;
        case ParseAction::Accept:
          if (frame.OperandCount() != 1) return fail(kErrorInExpression);
          result = std::move(operands.back());
          return 0;
        case ParseAction::MissingRightBracket: return fail(kErrorMissingRightBracket);
        case ParseAction::UnbalancedBrackets: return fail(kErrorUnbalancedBrackets);
      }
    }
  }
}

int ScriptEngine::EvaluateCondition(const TokenList& tokens, size_t& position, bool& isTrue) {
  Variant value;
  if (EvaluateExpression(tokens, position, value) != 0) return 1;
  isTrue = value.IsTrue();
  return 0;
}

bool ScriptEngine::SkipShortCircuitedSide(const TokenList& tokens, size_t& position) {
  int depth = 0;
  for (;;) {
    const Token& token = tokens.At(position);
    switch (token.kind) {
      case TokenKind::EndOfLine: return depth == 0;
      case TokenKind::LeftParen: ++depth; break;
      case TokenKind::RightParen:
        if (depth == 0) return true;
        --depth;
        break;
      case TokenKind::Comma:
        if (depth == 0) return true;
        break;
      case TokenKind::Keyword:
        if (depth == 0 && !IsKeyword(token, Keyword::Not)) return true;
        break;
      default: break;
    }
    ++position;
  }
}

int ScriptEngine::EvaluateOperand(const TokenList& tokens, size_t& position, Variant& value) {
  const Token& token = tokens.At(position);
  switch (token.kind) {
    case TokenKind::Literal:
      value = token.value;
      ++position;
      return 0;
    case TokenKind::Variable: return ReadVariable(tokens, position, value);
    case TokenKind::BuiltinFunction: return CallBuiltinFunction(tokens, position, value);
    case TokenKind::UserFunction: return CallUserFunction(tokens, position, value);
    default: return MacroValue(tokens, position, value);  // the one operand kind left
  }
}

}  // namespace tavrix
