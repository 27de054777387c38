// Calling a built-in function: the argument list, the count check and the dispatch.

#include "engine/messages.h"
#include "engine/script_engine.h"

namespace tavrix {
namespace {

// The argument list of one built-in call: the next free list of the engine's, taken for the
// call and emptied after it, so that no value stays shared once the call is over.
class ArgumentList {
 public:
  // Takes the list at index builtinCalls and adds one only when every list made so far is in use:
  // the first call ever finds no lists, pushes one, takes index 0 and leaves builtinCalls at 1,
  // while a built-in nested in its argument takes index 1.
  explicit ArgumentList(EvaluationStacks& evaluation) : evaluation_(evaluation) {
    if (evaluation.builtinCalls == evaluation.argumentLists.size()) {
      evaluation.argumentLists.push_back(std::make_unique<std::vector<Variant>>());
    }
    values_ = evaluation.argumentLists[evaluation.builtinCalls++].get();
  }
  // Clearing keeps the list's capacity for the next call at this level; lists must be given back
  // in the reverse order they were taken, since the index is a plain count.
  ~ArgumentList() {
    values_->clear();
    --evaluation_.builtinCalls;
  }
  ArgumentList(const ArgumentList&) = delete;
  ArgumentList& operator=(const ArgumentList&) = delete;
  std::vector<Variant>& Values() { return *values_; }

 private:
  EvaluationStacks& evaluation_;
  std::vector<Variant>* values_;
};

}  // namespace

// Copies the tokens between the opening parenthesis and its match into scratch, ends them with an
// EndOfLine and leaves position just past the match. When the line's tokens are kept, the copy
// moves into an object owned by prepared_ and hung on the opening token, and that copy is returned
// instead of scratch. Returns nullptr after an error report when the parenthesis is missing or the
// line ends first.
const TokenList* ScriptEngine::CollectCallTokensOnce(const TokenList& tokens, size_t& position,
                                                     int nameColumn, TokenList& scratch) {
  const Token& open = tokens.At(position);
  scratch.Clear();
  if (open.kind != TokenKind::LeftParen) {
    ReportError(kErrorParsingCall, nameColumn);
    return nullptr;
  }
  ++position;
  int depth = 0;
  for (;;) {
    const Token& token = tokens.At(position);
    if (token.kind == TokenKind::EndOfLine) {
      ReportError(kErrorParsingCall, nameColumn);
      return nullptr;
    }
    ++position;
    // Post-decrement: in `(a, f(b))` the inner close finds depth 1 and is copied, and the outer
    // one finds 0 and ends the loop without being copied.
    if (token.kind == TokenKind::RightParen && depth-- == 0) break;
    if (token.kind == TokenKind::LeftParen) ++depth;
    scratch.Append(token.kind, token.column).value = token.value;
  }
  scratch.Append(TokenKind::EndOfLine, tokens.At(position).column);
  if (!tokens.Kept()) return &scratch;
  auto kept = std::make_unique<CallArguments>(CallArguments{std::move(scratch), position});
  kept->tokens.MarkKept();
  open.arguments = kept.get();
  prepared_.callArguments.push_back(std::move(kept));
  return &open.arguments->tokens;
}

int ScriptEngine::CallBuiltinFunction(const TokenList& tokens, size_t& position, Variant& result) {
  const Token& name = tokens.At(position);
  const int index = name.value.AsInteger();
  ++position;
  TokenList scratch;
  const TokenList* collected = CollectCallTokens(tokens, position, name.column, scratch);
  if (collected == nullptr) return 1;
  const TokenList& argumentTokens = *collected;

  ArgumentList list(evaluation_);
  std::vector<Variant>& arguments = list.Values();
  size_t argument = 0;
  // An empty pair of parentheses leaves only the EndOfLine, so the call gets zero arguments.
  if (argumentTokens.At(0).kind != TokenKind::EndOfLine) {
    for (;;) {
      // Evaluated in place: a built-in called inside the argument takes a list of its own.
      if (EvaluateExpression(argumentTokens, argument, arguments.emplace_back()) != 0) return 1;
      const TokenKind next = argumentTokens.At(argument).kind;
      if (next == TokenKind::EndOfLine) break;
      if (next != TokenKind::Comma) {
        ReportError(kErrorParsingCall, name.column);
        return 1;
      }
      ++argument;
    }
  }

  // Checked only after every argument was evaluated, so an error inside an argument is reported
  // first.
  const BuiltinEntry& entry = builtins_.Entry(index);
  if (arguments.size() < entry.minParams || arguments.size() > entry.maxParams) {
    ReportError(kErrorParameterCount, name.column);
    return 1;
  }
  return CallBuiltin(index, arguments, result);
}

int ScriptEngine::CallBuiltin(int index, std::vector<Variant>& arguments, Variant& result) {
  // A handler that sets neither leaves the result at Integer 1 and the error code at 0.
  result = Variant::Integer(1);
  run_.ErrorCode = 0;
  return builtins_.Entry(index).handler(builtinContext_, BuiltinArguments(arguments), result);
}

}  // namespace tavrix
