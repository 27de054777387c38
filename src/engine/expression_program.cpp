/*
 * Turns an expression's tokens into a flat list of steps by running the operator-precedence parse
 * once per distinct parse state, not once per evaluation. Compile keeps a stack of pending states,
 * each paired with the ShortCircuit step whose target it must fill. CompilePath follows one state
 * to Accept or Fail, and at each AND or OR with a left operand it queues the state that skips the
 * right side. States that give the same key share one run of steps. Subscripts are compiled by
 * nested compilers only to learn where they end, and an operand whose end cannot be fixed makes
 * Compile return nullptr.
 */
#include "engine/expression_program.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/keyword_table.h"
#include "engine/messages.h"

namespace tavrix {

bool IsOperandToken(TokenKind kind) {
  // Only these five kinds start an operand; CompilePath gives Literal and a plain Variable their
  // own push steps and measures the rest with OperandEnd.
  return kind == TokenKind::Literal || kind == TokenKind::Variable || kind == TokenKind::Macro ||
         kind == TokenKind::BuiltinFunction || kind == TokenKind::UserFunction;
}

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
    // The same Minus token is binary or unary by position: in "a - b" it follows an operand, while
    // in "-b" or "(-b" it does not.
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
      // Other keywords, like every unlisted token kind, yield End, which CompilePath does not step
      // past, so the token stays at the position an Accept records.
      return Operator::End;
    default: return Operator::End;
  }
}

bool SkipShortCircuitedSide(const TokenList& tokens, size_t& position) {
  int parentheses = 0;
  int brackets = 0;
  // Scans forward from position and leaves it on the token that stopped the scan, which is not
  // consumed.
  for (;; ++position) {
    const Token& token = tokens.At(position);
    switch (token.kind) {
      case TokenKind::EndOfLine: return parentheses == 0;
      case TokenKind::LeftParen: ++parentheses; break;
      case TokenKind::RightParen:
        // An unmatched ")" closes a group the operator stands in, e.g. skipping "b" in "(a OR b)"
        // stops at ")".
        if (parentheses == 0) return true;
        --parentheses;
        break;
      case TokenKind::LeftBracket: ++brackets; break;
      case TokenKind::RightBracket:
        // The "]" of a subscript the skipped side reads is skipped with it; the one closing
        // the subscript the operator stands in ends the side.
        if (parentheses == 0 && brackets == 0) return true;
        if (brackets > 0) --brackets;
        break;
      case TokenKind::Comma:
        if (parentheses == 0) return true;
        break;
      case TokenKind::Keyword:
        // NOT can begin the skipped side, as in "a OR NOT b", so only other keywords end it, e.g.
        // the AND in "a OR b AND c".
        if (parentheses == 0 && !IsKeyword(token, Keyword::Not)) return true;
        break;
      default: break;
    }
  }
}

namespace {

// Bounds on the work of compiling one expression; past them it is left to the token walker.
constexpr size_t kMaxSteps = 4096;
// Distinct parse states one Compile may run; a ShortCircuit whose state was already seen reuses
// its steps and costs no path.
constexpr size_t kMaxPaths = 64;
// Subscripts nested deeper than this are left to the walker, which bounds its own depth.
constexpr int kMaxNesting = 16;

class ExpressionCompiler {
 public:
  ExpressionCompiler(const TokenList& tokens, std::vector<ExpressionStep>& steps, int nesting = 0)
      : tokens_(tokens), steps_(steps), nesting_(nesting) {}

  // False when the expression cannot be compiled.
  bool Compile(size_t position) {
    // The End operator at the bottom of the stack is a sentinel: CloseBracket reaching it reports
    // unbalanced brackets.
    pending_.push_back({State{position, false, 0, {Operator::End}}, kNoPatch});
    while (!pending_.empty()) {
      auto [state, patch] = std::move(pending_.back());
      pending_.pop_back();
      const std::string key = KeyOf(state);
      if (const auto known = paths_.find(key); known != paths_.end()) {
        // An equal state parses the rest identically, so the ShortCircuit jumps to the steps
        // already emitted for it.
        steps_[patch].target = known->second;
        continue;
      }
      if (paths_.size() == kMaxPaths) return false;
      const auto start = static_cast<uint32_t>(steps_.size());
      // The key is entered before the path is compiled, so a state reached again from inside that
      // path links back to this start.
      paths_.emplace(key, start);
      if (patch != kNoPatch) steps_[patch].target = start;
      if (state.failed) {
        EmitFail(kErrorInExpression);
        continue;
      }
      // The step bound is checked only after a whole path, so steps_ may pass kMaxSteps by one
      // path's worth before Compile gives up.
      if (!CompilePath(std::move(state)) || steps_.size() > kMaxSteps) return false;
    }
    return true;
  }

 private:
  static constexpr size_t kNoPatch = SIZE_MAX;

  // Everything the parse of the rest of the expression depends on.
  struct State {
    size_t position;
    bool afterOperand;
    size_t operands;
    std::vector<Operator> operators;
    bool failed = false;  // a skipped side that reached the end of the line inside a bracket
  };

  // Encodes every field that affects the remaining parse: position 5, after an operand, with one
  // operand, gives "5a1:" followed by one letter per stacked operator, bottom first.
  static std::string KeyOf(const State& state) {
    if (state.failed) return "failed";
    std::string key = std::to_string(state.position) + (state.afterOperand ? "a" : "b") +
                      std::to_string(state.operands) + ":";
    for (Operator op : state.operators) key += static_cast<char>('A' + static_cast<int>(op));
    return key;
  }

  void Emit(ExpressionStepCode code, Operator op = Operator::End, uint32_t position = 0) {
    steps_.push_back({code, op, 0, position, 0});
  }
  void EmitFail(int message) {
    steps_.push_back({ExpressionStepCode::Fail, Operator::End, static_cast<uint16_t>(message)});
  }

  // The position just past the operand at `position`, when it does not depend on the values.
  std::optional<size_t> OperandEnd(size_t position) const {
    const Token& token = tokens_.At(position);
    switch (token.kind) {
      case TokenKind::Literal:
      case TokenKind::Macro: return position + 1;
      case TokenKind::Variable: {
        size_t end = position + 1;
        // Each subscript in turn, as in a[i][j], must compile to a single end that is its own "]";
        // the operand continues just after it.
        while (tokens_.At(end).kind == TokenKind::LeftBracket) {
          const std::optional<size_t> inner = NestedEnd(end + 1);
          if (!inner || tokens_.At(*inner).kind != TokenKind::RightBracket) return std::nullopt;
          end = *inner + 1;
        }
        return end;
      }
      case TokenKind::BuiltinFunction:
      case TokenKind::UserFunction: {
        // The call's arguments run to the ")" matching the "(" that must follow the name.
        size_t end = position + 1;
        if (tokens_.At(end).kind != TokenKind::LeftParen) return std::nullopt;
        int depth = 0;
        for (++end;; ++end) {
          const TokenKind kind = tokens_.At(end).kind;
          if (kind == TokenKind::EndOfLine) return std::nullopt;
          // Post-decrement: a ")" closes the call only when no inner "(" is open, e.g. in f(g(1))
          // the first ")" lowers depth from 1 to 0 and the second returns.
          if (kind == TokenKind::RightParen && depth-- == 0) return end + 1;
          if (kind == TokenKind::LeftParen) ++depth;
        }
      }
      default: return std::nullopt;
    }
  }

  // Where a nested expression (a subscript) ends, when every way through it ends at one place.
  std::optional<size_t> NestedEnd(size_t position) const {
    // Past the depth bound the end is unknown, which makes the enclosing Compile fail.
    if (nesting_ == kMaxNesting) return std::nullopt;
    std::vector<ExpressionStep> nested;
    // A fresh compiler with its own path map; its steps are used only to read Accept positions,
    // then discarded.
    if (!ExpressionCompiler(tokens_, nested, nesting_ + 1).Compile(position)) return std::nullopt;
    std::optional<size_t> end;
    for (const ExpressionStep& step : nested) {
      if (step.code != ExpressionStepCode::Accept) continue;
      // Different skipped sides could leave the subscript at different tokens; then its end
      // depends on values and is refused.
      if (end && *end != step.position) return std::nullopt;
      end = step.position;
    }
    return end;
  }

  // Applies the operator on top; false (after a Fail step) when it lacks operands.
  bool Reduce(State& state) {
    const Operator op = state.operators.back();
    // A "(" on top is dropped without a step, since it holds no value.
    if (op == Operator::Open) {
      state.operators.pop_back();
      return true;
    }
    const size_t needed = IsUnary(op) ? 1 : 2;
    if (state.operands < needed) {
      EmitFail(kErrorInExpression);
      return false;
    }
    Emit(needed == 1 ? ExpressionStepCode::ApplyUnary : ExpressionStepCode::ApplyBinary, op);
    // A binary operator takes two operands and leaves one, so the count falls by one; a unary one
    // leaves it unchanged.
    state.operands -= needed - 1;
    state.operators.pop_back();
    return true;
  }

  // Follows the parse from `state` until it accepts or fails. False when it cannot be compiled.
  bool CompilePath(State state) {
    for (;;) {
      const Token& token = tokens_.At(state.position);
      if (IsOperandToken(token.kind)) {
        const auto at = static_cast<uint32_t>(state.position);
        if (token.kind == TokenKind::Literal) {
          Emit(ExpressionStepCode::PushLiteral, Operator::End, at);
          ++state.position;
        } else if (token.kind == TokenKind::Variable &&
                   tokens_.At(state.position + 1).kind != TokenKind::LeftBracket) {
          Emit(ExpressionStepCode::PushVariable, Operator::End, at);
          ++state.position;
        } else {
          const std::optional<size_t> end = OperandEnd(state.position);
          // An operand of unknown length aborts the whole Compile, not just this path.
          if (!end) return false;
          Emit(token.kind == TokenKind::Variable ? ExpressionStepCode::PushElement
                                                 : ExpressionStepCode::PushOperand,
               Operator::End, at);
          state.position = *end;
        }
        ++state.operands;
        state.afterOperand = true;
        continue;
      }
      const Operator incoming = OperatorFor(token, state.afterOperand);
      if (incoming != Operator::End) ++state.position;
      // Only a ")" completes a value, so a minus right after it subtracts; after any other
      // operator a minus negates.
      state.afterOperand = incoming == Operator::Close;

      bool nextToken = false;
      while (!nextToken) {
        switch (ActionFor(state.operators.back(), incoming)) {
          case ParseAction::Shift:
            state.operators.push_back(incoming);
            // With no operand yet there is no left side to decide, so no ShortCircuit is emitted.
            if ((incoming == Operator::And || incoming == Operator::Or) && state.operands > 0) {
              // The left side is complete: when it decides, the right side is skipped.
              State skipped{state.position, false, state.operands, state.operators};
              // The operator just shifted is removed again, because on the short-circuit path it
              // is never applied.
              skipped.operators.pop_back();
              Emit(ExpressionStepCode::ShortCircuit, incoming);
              // Index of the ShortCircuit step, patched with the skipped state's start when
              // Compile pops that state.
              const size_t patch = steps_.size() - 1;
              if (!SkipShortCircuitedSide(tokens_, skipped.position)) {
                skipped.failed = true;  // the line ended inside a bracket
              }
              pending_.push_back({std::move(skipped), patch});
            }
            nextToken = true;
            break;
          case ParseAction::Reduce:
            // A Fail step was emitted, so this path has ended and Compile goes on with the other
            // pending states.
            if (!Reduce(state)) return true;
            break;
          case ParseAction::CloseBracket:
            while (state.operators.back() != Operator::Open) {
              if (state.operators.back() == Operator::End) {
                EmitFail(kErrorUnbalancedBrackets);
                return true;
              }
              if (!Reduce(state)) return true;
            }
            state.operators.pop_back();
            nextToken = true;
            break;
          case ParseAction::Accept:
            if (state.operands != 1) {
              EmitFail(kErrorInExpression);
            } else {
              // position is still on the terminating token, which was not consumed, so Accept
              // records where the expression stops.
              const auto end = static_cast<uint32_t>(state.position);
              Emit(ExpressionStepCode::Accept, Operator::End, end);
            }
            return true;
          case ParseAction::MissingRightBracket: EmitFail(kErrorMissingRightBracket); return true;
          case ParseAction::UnbalancedBrackets: EmitFail(kErrorUnbalancedBrackets); return true;
        }
      }
    }
  }

  const TokenList& tokens_;
  std::vector<ExpressionStep>& steps_;
  const int nesting_;
  // Work list of states, each with the index of the ShortCircuit step to patch, or kNoPatch for
  // the first state.
  std::vector<std::pair<State, size_t>> pending_;
  std::map<std::string, uint32_t> paths_;
};

}  // namespace

std::unique_ptr<ExpressionProgram> ExpressionProgram::Compile(const TokenList& tokens,
                                                              size_t position) {
  auto program = std::make_unique<ExpressionProgram>();
  // If any path cannot be compiled, all steps are discarded and the expression is left to the
  // token walker.
  if (!ExpressionCompiler(tokens, program->steps_).Compile(position)) return nullptr;
  return program;
}

}  // namespace tavrix
