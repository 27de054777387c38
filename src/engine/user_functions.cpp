// User functions: collecting definitions before a run, checking calls, and calling them.

#include "engine/keyword_table.h"
#include "engine/messages.h"
#include "engine/script_engine.h"

namespace tavrix {
namespace {

// The parameters of a definition line "Func Name(...)"; stray commas are ignored. Returns the
// error number with its column (-1 for none), or 0.
int ReadParameters(const TokenList& tokens, std::vector<FunctionParameter>& parameters, int& column) {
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

const FunctionDefinition* ScriptEngine::FindFunction(const std::string& upperName) const {
  for (const FunctionDefinition& function : FunctionList) {
    if (function.name == upperName) return &function;
  }
  return nullptr;
}

int ScriptEngine::ScanFunctions() {
  FunctionList.clear();
  TokenList scratch;
  std::vector<FunctionParameter> parameters;
  for (int32_t index = 1; index <= store_.Count(); ++index) {
    currentLine_ = index;
    const TokenList* line = LineTokens(index, scratch);
    if (line == nullptr) return 1;
    const TokenList& tokens = *line;
    if (!IsKeyword(tokens.At(0), Keyword::Func)) continue;

    const Token& name = tokens.At(1);
    if (name.kind != TokenKind::UserFunction) return ReportError(kErrorBadFunc, -1), 1;
    if (FindFunction(name.value.AsText()) != nullptr) {
      return ReportError(kErrorDuplicateFunction, -1), 1;
    }
    if (tokens.At(2).kind != TokenKind::LeftParen) return ReportError(kErrorBadFunc, -1), 1;
    int column = -1;
    if (int error = ReadParameters(tokens, parameters, column); error != 0) {
      return ReportError(error, column), 1;
    }
    size_t close = 3;
    while (tokens.At(close).kind != TokenKind::RightParen) ++close;
    if (tokens.At(close + 1).kind != TokenKind::EndOfLine) {
      return ReportError(kErrorIllegalText, -1), 1;
    }

    FunctionDefinition function{name.value.AsText(), index,
                                parameters, store_.Count()};
    for (int32_t line = index + 1; line <= store_.Count(); ++line) {
      currentLine_ = line;
      const TokenList* body = LineTokens(line, scratch);
      if (body == nullptr) return 1;
      const Token& first = body->At(0);
      if (IsKeyword(first, Keyword::Func)) return ReportError(kErrorFuncWithoutEndFunc, -1), 1;
      if (IsKeyword(first, Keyword::EndFunc)) {
        function.endLine = line;
        break;
      }
    }
    index = function.endLine;
    FunctionList.push_back(std::move(function));
  }
  return 0;
}

int ScriptEngine::CheckCalls() {
  TokenList scratch;
  for (int32_t index = 1; index <= store_.Count(); ++index) {
    currentLine_ = index;
    const TokenList* line = LineTokens(index, scratch);
    if (line == nullptr) return 1;
    const TokenList& tokens = *line;
    for (size_t i = 0; i < tokens.Count(); ++i) {
      const Token& token = tokens.At(i);
      if (token.kind == TokenKind::UserFunction && FindFunction(token.value.AsText()) == nullptr) {
        ReportError(kErrorUnknownFunction, token.column);
        return 1;
      }
    }
  }
  return 0;
}

int ScriptEngine::CallUserFunction(const TokenList& tokens, size_t& position, Variant& result) {
  const Token& name = tokens.At(position);
  if (name.function == nullptr) name.function = FindFunction(name.value.AsText());
  const FunctionDefinition* function = name.function;
  if (function == nullptr) return ReportError(kErrorUnknownFunction, name.column), 1;
  ++position;
  TokenList scratch;
  const TokenList* collected = CollectCallTokens(tokens, position, name.column, scratch);
  if (collected == nullptr) return 1;
  const TokenList& arguments = *collected;

  const std::vector<FunctionParameter>& parameters = function->parameters;

  // Arguments are bound only once all of them are known, so an error leaves no scope open.
  std::vector<Variant> values(parameters.size());
  std::vector<Variant*> targets(parameters.size(), nullptr);
  std::vector<std::shared_ptr<Variant>> elementOwners(parameters.size());
  size_t argument = 0;
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (arguments.At(argument).kind == TokenKind::EndOfLine) {
      return ReportError(kErrorParameterCount, name.column), 1;
    }
    if (!parameters[i].byReference) {
      if (EvaluateExpression(arguments, argument, values[i]) != 0) return 1;
    } else {
      const Token& variableToken = arguments.At(argument);
      if (variableToken.kind != TokenKind::Variable) {
        return ReportError(kErrorExpectedVariable, variableToken.column), 1;
      }
      Variant* variable = variables_.Find(variableToken.value.AsText(), ScopeSelector::Auto);
      if (variable == nullptr) return ReportError(kErrorUndeclaredVariable, variableToken.column), 1;
      ++argument;
      targets[i] = variable;
      if (variable->IsArray() && arguments.At(argument).kind == TokenKind::LeftBracket) {
        SubscriptList subscripts;
        if (ReadSubscripts(arguments, argument, subscripts) != 0) return 1;
        elementOwners[i] = variable->SharedElementAt(subscripts);
        targets[i] = elementOwners[i].get();
        if (targets[i] == nullptr) return ReportError(kErrorSubscriptRange, variableToken.column), 1;
      }
      const Token& after = arguments.At(argument);
      if (after.kind != TokenKind::Comma && after.kind != TokenKind::EndOfLine) {
        return ReportError(kErrorExpectedVariable, after.column), 1;
      }
    }
    if (arguments.At(argument).kind == TokenKind::Comma) ++argument;
  }
  if (arguments.At(argument).kind != TokenKind::EndOfLine) {
    return ReportError(kErrorParameterCount, arguments.At(argument).column), 1;
  }

  variables_.PushScope();
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].byReference) {
      variables_.AssignReference(parameters[i].name, targets[i], std::move(elementOwners[i]));
    } else {
      variables_.Assign(parameters[i].name, std::move(values[i]), ScopeSelector::Local);
    }
  }
  ReturnValue = Variant::Integer(0);
  SaveExecute(function->funcLine + 1, false, false);
  result = ReturnValue;
  variables_.PopScope();
  return 0;
}

}  // namespace tavrix
