// Expressions: compiled once where the tokens are kept, otherwise parsed by the token walker,
// an operator-precedence parser over one line's tokens driven by the action table.

#include <span>
#include <vector>

#include "engine/expression_program.h"
#include "engine/keyword_table.h"
#include "engine/messages.h"
#include "engine/operators.h"
#include "engine/script_engine.h"

namespace tavrix {
namespace {

// Applies the operator on top of the stack. False when it lacks operands above `operandBase`.
bool Reduce(std::vector<Variant>& operands, size_t operandBase, std::vector<Operator>& operators) {
  // An Open marker is only discarded. A unary operator works on the top operand in place; a binary
  // one writes into the operand below and drops the right one, so `3 - 1` leaves 2 where 3 was.
  // operandBase keeps it from taking operands that belong to an enclosing evaluation.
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

// Counts one level of nesting for as long as it lives.
class DepthCount {
 public:
  // Decrements on every way out of the scope, so an error return cannot leave the depth raised.
  explicit DepthCount(int32_t& depth) : depth_(depth) { ++depth_; }
  ~DepthCount() { --depth_; }
  DepthCount(const DepthCount&) = delete;
  DepthCount& operator=(const DepthCount&) = delete;

 private:
  int32_t& depth_;
};

// Gives back the stack space one walk over the tokens used, however it ends.
class StackFrame {
 public:
  // Records both stack sizes on entry and cuts the stacks back to them on every exit, error or
  // not, which also drops the End marker and any leftover operands.
  StackFrame(std::vector<Variant>& operands, std::vector<Operator>& operators)
      : operands_(operands),
        operators_(operators),
        operandBase_(operands.size()),
        operatorBase_(operators.size()) {}
  ~StackFrame() {
    operands_.resize(operandBase_);
    operators_.resize(operatorBase_);
  }

 private:
  std::vector<Variant>& operands_;
  std::vector<Operator>& operators_;
  size_t operandBase_;
  size_t operatorBase_;
};

// Gives back the operands a compiled program pushed when it fails; a program that succeeds has
// taken its result off, so that leaving costs one comparison.
class OperandFrame {
 public:
  explicit OperandFrame(std::vector<Variant>& operands)
      : operands_(operands), base_(operands.size()) {}
  ~OperandFrame() {
    if (operands_.size() != base_) operands_.resize(base_);
  }
  OperandFrame(const OperandFrame&) = delete;
  OperandFrame& operator=(const OperandFrame&) = delete;

 private:
  std::vector<Variant>& operands_;
  size_t base_;
};

}  // namespace

int ScriptEngine::EvaluateOnStacks(const TokenList& tokens, size_t& position, Variant& result) {
  // Checked before the program is looked up and before DepthCount raises the depth, so the limit
  // caps how deeply evaluations nest.
  if (evaluation_.depth >= kExpressionDepthLimit) {
    ReportError(kErrorRecursionTooDeep, tokens.At(position).column);
    return 1;
  }
  const ExpressionProgram* program = ProgramAt(tokens, position);
  const DepthCount depth(evaluation_.depth);
  // The stacks belong to the engine and grow once; a nested evaluation (a function call in an
  // operand) works above this one's part of them.
  if (program != nullptr) {
    const OperandFrame frame(evaluation_.operands);
    return RunProgram(*program, tokens, position, result);
  }
  const StackFrame frame(evaluation_.operands, evaluation_.operators);
  return WalkExpression(tokens, position, result);
}

// programTried is set even when Compile gives nothing, so the same tokens are not compiled twice.
// The program is owned by prepared_, and the token keeps only a pointer to it.
const ExpressionProgram* ScriptEngine::CompileProgram(const TokenList& tokens, size_t position) {
  const Token& first = tokens.At(position);
  first.programTried = true;
  if (std::unique_ptr<ExpressionProgram> program = ExpressionProgram::Compile(tokens, position)) {
    first.program = program.get();
    prepared_.programs.push_back(std::move(program));
  }
  return first.program;
}

// position is at a `[`, and each subscript must be exactly one Literal or non-array Variable token
// followed by `]`. For `$a[2][$i]` with $i at 5, it pushes 2 and 5 and returns the position after
// the second `]`. 0 means the subscripts are not simple, including a missing or negative value; a
// success is always at least 3 past the start, so 0 cannot be mistaken for one.
size_t ScriptEngine::ReadSimpleSubscripts(const TokenList& tokens, size_t position,
                                          SubscriptList& subscripts) {
  subscripts.Clear();
  do {
    const Token& index = tokens.At(position + 1);
    if (tokens.At(position + 2).kind != TokenKind::RightBracket) return 0;
    const Variant* subscript = nullptr;
    if (index.kind == TokenKind::Literal) {
      subscript = &index.value;
    } else if (index.kind == TokenKind::Variable) {
      subscript = FindVariable(index);
      if (subscript != nullptr && subscript->IsArray()) return 0;
    }
    if (subscript == nullptr) return 0;
    const int32_t value = subscript->AsInteger();
    if (value < 0) return 0;
    subscripts.Push(value);
    position += 3;
  } while (tokens.At(position).kind == TokenKind::LeftBracket);
  return position;
}

Variant* ScriptEngine::SimpleElement(const TokenList& tokens, size_t position) {
  // The general path reads the subscripts one evaluation deeper, where the depth limit may
  // already report.
  if (evaluation_.depth + 1 >= kExpressionDepthLimit) return nullptr;
  SubscriptList subscripts;
  // nullptr sends the caller to the general path, which reads the subscripts again and reports any
  // error there.
  if (ReadSimpleSubscripts(tokens, position + 1, subscripts) == 0) return nullptr;
  Variant* array = FindVariable(tokens.At(position));
  if (array == nullptr || !array->IsArray()) return nullptr;
  return array->ElementAt(subscripts);
}

bool ScriptEngine::ReadSingleOperand(const ExpressionProgram& program, const TokenList& tokens,
                                     size_t& position, Variant& result) {
  const std::span<const ExpressionStep> steps = program.Steps();
  // Only a program made of one operand and Accept qualifies; the operand is copied and position
  // moves to where Accept says.
  if (steps[1].code != ExpressionStepCode::Accept) return false;
  const Variant* operand = SimpleOperand(steps[0], tokens);
  if (operand == nullptr) return false;
  result = *operand;
  position = steps[1].position;
  return true;
}

bool ScriptEngine::ApplySimpleBinary(const ExpressionProgram& program, const TokenList& tokens,
                                     size_t& position, Variant& result) {
  const std::span<const ExpressionStep> steps = program.Steps();
  // Only the shape operand, operand, binary operator, Accept qualifies. Two numbers go through
  // ComputeNumbers straight into result; anything else, or an operation ComputeNumbers declines,
  // goes through ApplyBinary.
  if (steps[2].code != ExpressionStepCode::ApplyBinary ||
      steps[3].code != ExpressionStepCode::Accept) {
    return false;
  }
  const Variant* left = SimpleOperand(steps[0], tokens);
  if (left == nullptr) return false;
  const Variant* right = SimpleOperand(steps[1], tokens);
  if (right == nullptr) return false;
  position = steps[3].position;
  double number = 0;
  if (left->IsNumber() && right->IsNumber() &&
      ComputeNumbers(steps[2].op, left->AsNumber(), right->AsNumber(), number)) {
    result.SetNumber(number);
    return true;
  }
  // Worked on a copy: the result may be one of the operands, as in `$a = $b - $a`.
  Variant value = *left;
  ApplyBinary(steps[2].op, value, *right);
  result = std::move(value);
  return true;
}

bool ScriptEngine::DecideSimpleComparison(const ExpressionProgram& program, const TokenList& tokens,
                                          size_t& position, bool& isTrue) {
  const std::span<const ExpressionStep> steps = program.Steps();
  // Only a comparison of two numbers is decided here; on false, position is left untouched.
  if (steps.size() != 4 || steps[2].code != ExpressionStepCode::ApplyBinary ||
      steps[3].code != ExpressionStepCode::Accept) {
    return false;
  }
  const Variant* left = SimpleOperand(steps[0], tokens);
  if (left == nullptr || !left->IsNumber()) return false;
  const Variant* right = SimpleOperand(steps[1], tokens);
  if (right == nullptr || !right->IsNumber()) return false;
  if (!CompareNumbers(steps[2].op, left->AsNumber(), right->AsNumber(), isTrue)) return false;
  position = steps[3].position;
  return true;
}

int ScriptEngine::RunProgram(const ExpressionProgram& program, const TokenList& tokens,
                             size_t& position, Variant& result) {
  std::vector<Variant>& operands = evaluation_.operands;
  const ExpressionStep* const steps = program.Steps().data();
  // Steps run in order until Accept or Fail; operands pushed by nested evaluations sit above this
  // program's own.
  for (const ExpressionStep* step = steps;; ++step) {
    switch (step->code) {
      case ExpressionStepCode::PushLiteral:
        operands.push_back(tokens.At(step->position).value);
        break;
      case ExpressionStepCode::PushVariable: {
        const Token& name = tokens.At(step->position);
        // A found non-array variable is copied; otherwise ReadVariable takes the general route and
        // reports any problem.
        if (const Variant* variable = FindVariable(name); variable && !variable->IsArray()) {
          operands.push_back(*variable);
          break;
        }
        size_t at = step->position;
        Variant value;
        if (ReadVariable(tokens, at, value) != 0) return 1;
        operands.push_back(std::move(value));
        break;
      }
      case ExpressionStepCode::PushElement:
        if (const Variant* element = SimpleElement(tokens, step->position)) {
          operands.push_back(*element);
          break;
        }
        // An element the simple path cannot reach is evaluated as a general operand.
        [[fallthrough]];
      case ExpressionStepCode::PushOperand: {
        size_t at = step->position;
        Variant value;
        if (EvaluateOperand(tokens, at, value) != 0) return 1;
        operands.push_back(std::move(value));
        break;
      }
      case ExpressionStepCode::ApplyUnary: ApplyUnary(step->op, operands.back()); break;
      case ExpressionStepCode::ApplyBinary: {
        Variant& left = operands[operands.size() - 2];
        // ApplyToNumbers tries the operation in place first, and ApplyBinary handles what it
        // declines; the right operand is dropped either way.
        if (!ApplyToNumbers(step->op, left, operands.back())) {
          ApplyBinary(step->op, left, operands.back());
        }
        operands.pop_back();
        break;
      }
      case ExpressionStepCode::ShortCircuit:
        // The left side decides when And meets false or Or meets true; it becomes 0 or 1 and
        // control jumps past the right side. The jump uses target - 1 because the loop's ++step
        // follows, so a target of 7 resumes at step 7.
        if ((step->op == Operator::And) != operands.back().IsTrue()) {
          operands.back().SetInteger(step->op == Operator::And ? 0 : 1);
          step = steps + step->target - 1;
        }
        break;
      case ExpressionStepCode::Accept:
        result = std::move(operands.back());
        operands.pop_back();
        position = step->position;
        return 0;
      case ExpressionStepCode::Fail:
        // position has not moved yet, so the error names the expression's first token.
        ReportError(step->message, tokens.At(position).column);
        return 1;
    }
  }
}

int ScriptEngine::WalkExpression(const TokenList& tokens, size_t& position, Variant& result) {
  // Every error in the walk is reported at the expression's first token.
  const int firstColumn = tokens.At(position).column;
  auto fail = [&](int messageNumber) {
    ReportError(messageNumber, firstColumn);
    return 1;
  };
  std::vector<Variant>& operands = evaluation_.operands;
  std::vector<Operator>& operators = evaluation_.operators;
  const size_t operandBase = operands.size();
  // End marks the bottom of this walk's operators; ActionFor decides each step from the top
  // operator and the incoming one.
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
    // afterOperand tells OperatorFor whether a token such as minus is binary or unary, and after a
    // `)` an operand has just completed. End, for a token that ends the expression, is not
    // consumed, so the caller still sees that token.
    const Operator incoming = OperatorFor(token, afterOperand);
    if (incoming != Operator::End) ++position;
    afterOperand = incoming == Operator::Close;

    bool nextToken = false;
    // Reduce loops again with the same incoming operator; Shift and CloseBracket move on to the
    // next token.
    while (!nextToken) {
      switch (ActionFor(operators.back(), incoming)) {
        case ParseAction::Shift:
          operators.push_back(incoming);
          // The left operand's truth can already decide the result. For `0 And $x` the left is
          // false, so $x is skipped without being evaluated, 0 replaces the left and the And is
          // popped again, leaving nothing that waits for a right side.
          if ((incoming == Operator::And || incoming == Operator::Or) &&
              operands.size() > operandBase) {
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
          if (!Reduce(operands, operandBase, operators)) return fail(kErrorInExpression);
          break;
        case ParseAction::CloseBracket:
          // Reduces down to the matching Open; reaching End means a `)` with no `(` in this
          // expression.
          while (operators.back() != Operator::Open) {
            if (operators.back() == Operator::End) return fail(kErrorUnbalancedBrackets);
            if (!Reduce(operands, operandBase, operators)) return fail(kErrorInExpression);
          }
          operators.pop_back();
          nextToken = true;
          break;
        case ParseAction::Accept:
          // Exactly one operand must remain above the base. The End marker and the moved-from slot
          // are left for the StackFrame in EvaluateOnStacks to clear.
          if (operands.size() - operandBase != 1) return fail(kErrorInExpression);
          result = std::move(operands.back());
          return 0;
        case ParseAction::MissingRightBracket: return fail(kErrorMissingRightBracket);
        case ParseAction::UnbalancedBrackets: return fail(kErrorUnbalancedBrackets);
      }
    }
  }
}

int ScriptEngine::EvaluateConditionValue(const TokenList& tokens, size_t& position, bool& isTrue) {
  Variant value;
  if (EvaluateExpression(tokens, position, value) != 0) return 1;
  isTrue = value.IsTrue();
  return 0;
}

// Each case leaves position past the whole operand, so a function call also consumes its
// parenthesised arguments.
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
