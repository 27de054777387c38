// User functions: collecting definitions before a run, checking calls, and calling them.

#include "engine/keyword_table.h"
#include "engine/messages.h"
#include "engine/script_engine.h"

namespace tavrix {
namespace {

// The parameters of a definition line "Func Name(...)"; stray commas are ignored. Returns the
// error number with its column (-1 for none), or 0.
int ReadParameters(const TokenList& tokens, std::vector<FunctionParameter>& parameters, int& column) {
  // Starts at token 3, just after "Func", the name and "(". Each parameter is a variable,
  // optionally preceded by ByRef, and must be followed by a comma or ")". Any other token where a
  // parameter belongs, EndOfLine included, fails at its column; the other failures leave `column`
  // at -1.
  parameters.clear();
  column = -1;
  size_t position = 3;
  for (;;) {
    const Token& token = tokens.At(position);
    if (token.kind == TokenKind::RightParen) return 0;
    if (token.kind == TokenKind::Comma) {
      ++position;
      continue;
    }
    bool byReference = false;
    if (IsKeyword(token, Keyword::ByRef)) {
      byReference = true;
      ++position;
      if (tokens.At(position).kind != TokenKind::Variable) return kErrorBadFunc;
    }
    const Token& variable = tokens.At(position);
    if (variable.kind != TokenKind::Variable) {
      column = variable.column;
      return kErrorBadFunc;
    }
    ++position;
    const TokenKind next = tokens.At(position).kind;
    if (next != TokenKind::Comma && next != TokenKind::RightParen) return kErrorBadFunc;
    parameters.push_back({variable.value.AsText(), byReference});
  }
}

}  // namespace

int ScriptEngine::ScanFunctions() {
  functions_.Clear();
  TokenList scratch;
  std::vector<FunctionParameter> parameters;
  for (int32_t index = 1; index <= store_.Count(); ++index) {
    frame_.currentLine = index;
    const TokenList* line = LineTokens(index, scratch);
    if (line == nullptr) return 1;
    const TokenList& tokens = *line;
    if (!IsKeyword(tokens.At(0), Keyword::Func)) continue;

    const Token& name = tokens.At(1);
    if (name.kind != TokenKind::UserFunction) return ReportError(kErrorBadFunc, -1), 1;
    // Names come upper-cased from the tokeniser, so a "Foo" after a "FOO" is reported here.
    if (functions_.Find(name.value.AsText()) != nullptr) {
      return ReportError(kErrorDuplicateFunction, -1), 1;
    }
    if (tokens.At(2).kind != TokenKind::LeftParen) return ReportError(kErrorBadFunc, -1), 1;
    int column = -1;
    if (int error = ReadParameters(tokens, parameters, column); error != 0) {
      return ReportError(error, column), 1;
    }
    // ReadParameters has already found the ")", so this scan stops there; any token after it other
    // than EndOfLine is rejected.
    size_t close = 3;
    while (tokens.At(close).kind != TokenKind::RightParen) ++close;
    if (tokens.At(close + 1).kind != TokenKind::EndOfLine) {
      return ReportError(kErrorIllegalText, -1), 1;
    }

    // endLine starts at the last line, and stays there when the body reaches the end of the script
    // without an EndFunc.
    FunctionDefinition function{name.value.AsText(), index, parameters, store_.Count(), {}};
    std::vector<int32_t> bodyNames;
    for (int32_t line = index + 1; line <= store_.Count(); ++line) {
      frame_.currentLine = line;
      const TokenList* body = LineTokens(line, scratch);
      if (body == nullptr) return 1;
      const Token& first = body->At(0);
      // A Func inside a body means the function before it was never closed.
      if (IsKeyword(first, Keyword::Func)) return ReportError(kErrorFuncWithoutEndFunc, -1), 1;
      if (IsKeyword(first, Keyword::EndFunc)) {
        function.endLine = line;
        break;
      }
      for (size_t i = 0; i < body->Count(); ++i) {
        if (body->At(i).kind == TokenKind::Variable) bodyNames.push_back(SiteOf(body->At(i)).name);
      }
    }
    std::vector<int32_t> parameterNames;
    for (const FunctionParameter& parameter : parameters) {
      parameterNames.push_back(variables_.Intern(parameter.name));
    }
    function.layout = FrameLayout(parameterNames, bodyNames);
    // Jumping to EndFunc skips the body, so the outer loop resumes with the line after it.
    index = function.endLine;
    functions_.Add(std::move(function));
  }
  return 0;
}

// Checks every UserFunction token of every line against the table ScanFunctions built, reporting
// the first unknown name at its column and stopping there.
int ScriptEngine::CheckCalls() {
  TokenList scratch;
  for (int32_t index = 1; index <= store_.Count(); ++index) {
    frame_.currentLine = index;
    const TokenList* line = LineTokens(index, scratch);
    if (line == nullptr) return 1;
    const TokenList& tokens = *line;
    for (size_t i = 0; i < tokens.Count(); ++i) {
      const Token& token = tokens.At(i);
      if (token.kind == TokenKind::UserFunction &&
          functions_.Find(token.value.AsText()) == nullptr) {
        ReportError(kErrorUnknownFunction, token.column);
        return 1;
      }
    }
  }
  return 0;
}

int ScriptEngine::CallUserFunction(const TokenList& tokens, size_t& position, Variant& result) {
  const Token& name = tokens.At(position);
  // The token caches the definition it resolves to, so running the line again skips the name
  // lookup.
  if (name.function == nullptr) name.function = functions_.Find(name.value.AsText());
  const FunctionDefinition* function = name.function;
  if (function == nullptr) return ReportError(kErrorUnknownFunction, name.column), 1;
  ++position;
  TokenList scratch;
  const TokenList* collected = CollectCallTokens(tokens, position, name.column, scratch);
  if (collected == nullptr) return 1;
  const TokenList& arguments = *collected;

  // The arguments are bound into the function's scope while the caller's scope is still the
  // current one, and the scope is entered only once all of them are known, so an error leaves
  // nothing behind.
  const size_t scope = variables_.OpenScope(function->layout);
  if (BindArguments(*function, arguments, name.column, scope) != 0) {
    variables_.LeaveScope(scope);
    return 1;
  }
  variables_.EnterScope(scope);
  // The return value is reset to integer 0 before the body runs, so a function that never sets it
  // returns 0. It is copied out before the scope is left.
  run_.ReturnValue = Variant::Integer(0);
  SaveExecute(function->funcLine + 1, false);
  result = run_.ReturnValue;
  variables_.LeaveScope(scope);
  return 0;
}

// Binds arguments to parameter slots in order. An argument passed by value is evaluated straight
// into its slot. A ByRef argument must be a declared variable, or a subscripted element of an
// array variable, with nothing else before the next comma. Too few arguments are reported at the
// function name's column, too many at the first extra one: a one-parameter function called as f(1,
// 2) is reported at the 2.
int ScriptEngine::BindArguments(const FunctionDefinition& function, const TokenList& arguments,
                                int nameColumn, size_t scope) {
  const std::vector<FunctionParameter>& parameters = function.parameters;
  size_t argument = 0;
  for (size_t i = 0; i < parameters.size(); ++i) {
    const auto slot = static_cast<int32_t>(i);
    if (arguments.At(argument).kind == TokenKind::EndOfLine) {
      return ReportError(kErrorParameterCount, nameColumn), 1;
    }
    if (!parameters[i].byReference) {
      if (EvaluateExpression(arguments, argument, variables_.BindSlot(scope, slot)) != 0) return 1;
    } else {
      const Token& variableToken = arguments.At(argument);
      if (variableToken.kind != TokenKind::Variable) {
        return ReportError(kErrorExpectedVariable, variableToken.column), 1;
      }
      Variant* variable = FindVariable(variableToken);
      if (variable == nullptr) return ReportError(kErrorUndeclaredVariable, variableToken.column), 1;
      ++argument;
      // For an array element the shared owner travels into the slot, so the element stays alive
      // for the call even if the array drops it.
      std::shared_ptr<Variant> elementOwner;
      if (variable->IsArray() && arguments.At(argument).kind == TokenKind::LeftBracket) {
        SubscriptList subscripts;
        if (ReadSubscripts(arguments, argument, subscripts) != 0) return 1;
        elementOwner = variable->SharedElementAt(subscripts);
        variable = elementOwner.get();
        if (variable == nullptr) return ReportError(kErrorSubscriptRange, variableToken.column), 1;
      }
      const Token& after = arguments.At(argument);
      if (after.kind != TokenKind::Comma && after.kind != TokenKind::EndOfLine) {
        return ReportError(kErrorExpectedVariable, after.column), 1;
      }
      variables_.BindSlotReference(scope, slot, variable, std::move(elementOwner));
    }
    if (arguments.At(argument).kind == TokenKind::Comma) ++argument;
  }
  if (arguments.At(argument).kind != TokenKind::EndOfLine) {
    return ReportError(kErrorParameterCount, arguments.At(argument).column), 1;
  }
  return 0;
}

}  // namespace tavrix
