// Variables in statements and expressions: reading, subscripts, assignment and declarations.

#include <vector>

#include "engine/keyword_table.h"
#include "engine/messages.h"
#include "engine/script_engine.h"

namespace tavrix {

// Reads "[expr]..." into `subscripts`. The values are collected before the element is looked
// up, so that an expression that itself indexes the same array cannot disturb the lookup.
int ScriptEngine::ReadSubscripts(const TokenList& tokens, size_t& position,
                                 SubscriptList& subscripts) {
  subscripts.Clear();
  while (tokens.At(position).kind == TokenKind::LeftBracket) {
    ++position;
    const int firstColumn = tokens.At(position).column;
    Variant value;
    if (EvaluateExpression(tokens, position, value) != 0) return 1;
    if (value.AsInteger() < 0) {
      ReportError(kErrorBadSubscript, firstColumn);
      return 1;
    }
    if (tokens.At(position).kind != TokenKind::RightBracket) {
      ReportError(kErrorBadSubscript, tokens.At(position - 1).column);
      return 1;
    }
    ++position;
    subscripts.Push(value.AsInteger());
  }
  return 0;
}

int ScriptEngine::ReadVariable(const TokenList& tokens, size_t& position, Variant& value) {
  const Token& name = tokens.At(position);
  Variant* variable = FindVariable(name);
  if (variable == nullptr) {
    ReportError(kErrorUndeclaredVariable, name.column);
    return 1;
  }
  ++position;
  const bool subscripted = tokens.At(position).kind == TokenKind::LeftBracket;
  if (!variable->IsArray()) {
    if (subscripted) {
      ReportError(kErrorSubscriptOnNonArray, tokens.At(position).column);
      return 1;
    }
    value = *variable;
    return 0;
  }
  if (!subscripted) {
    value = *variable;
    return 0;
  }
  SubscriptList subscripts;
  if (ReadSubscripts(tokens, position, subscripts) != 0) return 1;
  Variant* element = variable->IsArray() ? variable->ElementAt(subscripts) : nullptr;
  if (element == nullptr) {
    ReportError(kErrorSubscriptRange, name.column);
    return 1;
  }
  value = *element;
  return 0;
}

// "$s = $s & x" with x a literal or a non-array variable, $s a String (the caller asks that
// first): the text is appended in place instead of being copied out of the variable and back.
// The value and every reading of it are what the general path would give; no error is possible
// in this shape.
bool ScriptEngine::AppendInPlace(const TokenList& tokens, Variant& variable) {
  if (tokens.At(2).kind != TokenKind::Variable ||
      tokens.At(3).kind != TokenKind::Concat || tokens.At(5).kind != TokenKind::EndOfLine ||
      FindVariable(tokens.At(2)) != &variable) {
    return false;
  }
  const Token& operand = tokens.At(4);
  if (operand.kind == TokenKind::Literal) {
    variable.AppendText(operand.value.AsText());
    return true;
  }
  if (operand.kind != TokenKind::Variable) return false;
  const Variant* source = FindVariable(operand);
  if (source == nullptr || source->IsArraySide()) return false;
  if (source == &variable) {
    const std::string copy = source->AsText();
    variable.AppendText(copy);
  } else {
    variable.AppendText(source->AsText());
  }
  return true;
}

void ScriptEngine::ExecuteAssignment(const TokenList& tokens) {
  const Token& name = tokens.At(0);
  size_t position = 1;
  Variant* variable = FindVariable(name);
  if (variable == nullptr) {
    if (options_.MustDeclareVars != 0) return ReportError(kErrorUndeclaredVariable, name.column);
    if (tokens.At(position).kind == TokenKind::LeftBracket) {
      return ReportError(kErrorDimBeforeAssign, -1);
    }
    variable = &variables_.Assign(SiteOf(name), Variant::String(""), ScopeSelector::Auto);
  }

  if (variable->IsString() && tokens.At(1).kind == TokenKind::Equal &&
      AppendInPlace(tokens, *variable)) {
    return;
  }

  SubscriptList subscripts;
  const bool toElement =
      variable->IsArray() && tokens.At(position).kind == TokenKind::LeftBracket;
  Variant* target = variable;
  if (toElement) {
    // Simple subscripts are read without an evaluation, except by the token walker alone,
    // which stays the reference the compiled forms are checked against.
    const size_t afterSubscripts = evaluation_.compile && evaluation_.depth < kExpressionDepthLimit
                                       ? ReadSimpleSubscripts(tokens, position, subscripts)
                                       : 0;
    if (afterSubscripts != 0) {
      position = afterSubscripts;
    } else if (ReadSubscripts(tokens, position, subscripts) != 0) {
      return;
    }
    target = variable->ElementAt(subscripts);
    if (target == nullptr) return ReportError(kErrorSubscriptRange, name.column);
  }
  if (tokens.At(position).kind != TokenKind::Equal) {
    return ReportError(kErrorExpectedEquals, tokens.At(position).column);
  }
  ++position;
  if (AssignShortProgram(tokens, position, *target)) return;
  // EvaluateExpression's short paths are the ones just tried: go to the stacks at once.
  Variant value;
  if (EvaluateOnStacks(tokens, position, value) != 0) return;
  const Token& after = tokens.At(position);
  if (after.kind != TokenKind::EndOfLine) return ReportError(kErrorIllegalText, after.column);

  if (!toElement) {
    *variable = std::move(value);
    return;
  }
  // The right-hand side may have reshaped the array: look the element up again.
  Variant* element = variable->IsArray() ? variable->ElementAt(subscripts) : nullptr;
  if (element == nullptr) return ReportError(kErrorSubscriptRange, name.column);
  *element = std::move(value);
}

bool ScriptEngine::AssignShortProgram(const TokenList& tokens, size_t position, Variant& target) {
  if (evaluation_.depth >= kExpressionDepthLimit) return false;
  const ExpressionProgram* program = ProgramAt(tokens, position);
  if (program == nullptr) return false;
  const std::span<const ExpressionStep> steps = program->Steps();
  if (tokens.At(steps.back().position).kind != TokenKind::EndOfLine) return false;
  return RunShortProgram(*program, tokens, position, target);
}

void ScriptEngine::ExecuteDeclaration(const TokenList& tokens, Keyword keyword) {
  const ScopeSelector scope = keyword == Keyword::Local    ? ScopeSelector::Local
                              : keyword == Keyword::Global ? ScopeSelector::Global
                                                           : ScopeSelector::Auto;
  size_t position = 1;
  for (;;) {
    const Token& name = tokens.At(position);
    if (name.kind != TokenKind::Variable) {
      return ReportError(kErrorNoVariableDeclared, tokens.At(position - 1).column);
    }
    ++position;
    VariableSite& site = SiteOf(name);
    Variant* variable = variables_.Find(site, scope);
    if (variable == nullptr) variable = &variables_.Assign(site, Variant::String(""), scope);

    if (tokens.At(position).kind == TokenKind::LeftBracket) {
      std::vector<int32_t> sizes;
      while (tokens.At(position).kind == TokenKind::LeftBracket) {
        ++position;
        const int sizeColumn = tokens.At(position).column;
        Variant size;
        if (EvaluateExpression(tokens, position, size) != 0) return;
        if (size.AsInteger() <= 0 || tokens.At(position).kind != TokenKind::RightBracket) {
          return ReportError(kErrorBadSubscript, sizeColumn);
        }
        ++position;
        if (sizes.size() == Variant::kMaxDimensions) return ReportError(kErrorTooManyDimensions, sizeColumn);
        sizes.push_back(size.AsInteger());
      }
      // Built aside, so that a refused size leaves the variable as it was.
      Variant array;
      if (!array.MakeArray(sizes)) return ReportError(kErrorArrayTooLarge, -1);
      if (keyword == Keyword::ReDim && variable->IsArray()) array.CopyOverlap(std::move(*variable));
      *variable = std::move(array);
    } else if (tokens.At(position).kind == TokenKind::Equal) {
      ++position;
      Variant value;
      if (EvaluateExpression(tokens, position, value) != 0) return;
      *variable = std::move(value);
    }

    const Token& after = tokens.At(position);
    if (after.kind == TokenKind::EndOfLine) return;
    if (after.kind != TokenKind::Comma) return ReportError(kErrorBadSubscript, after.column);
    ++position;
  }
}

}  // namespace tavrix
