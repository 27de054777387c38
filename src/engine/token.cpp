#include "engine/token.h"

namespace tavrix {

Token& TokenList::Append(TokenKind kind, int32_t column) {
  Token& token = tokens_.emplace_back();
  ++count_;
  token.kind = kind;
  token.column = column;
  return token;
}

const Token& TokenList::PastTheEnd() const {
  static const Token kEndOfLine;
  // A complete list ends with its own end-of-line token, whose column marks the line's end.
  if (!tokens_.empty() && tokens_.back().kind == TokenKind::EndOfLine) return tokens_.back();
  return kEndOfLine;
}

}  // namespace tavrix
