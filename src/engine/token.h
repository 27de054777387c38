#pragma once
// One token of a script line, and the list a line is split into.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/variable_site.h"
#include "engine/variant.h"

namespace tavrix {

class ExpressionProgram;
struct CallArguments;
struct FunctionDefinition;

// The numbering is the order the engine uses throughout.
enum class TokenKind : int32_t {
  Keyword = 0,
  BuiltinFunction = 1,
  Literal = 2,
  Equal = 3,
  Greater = 4,
  Less = 5,
  NotEqual = 6,
  GreaterEqual = 7,
  LessEqual = 8,
  LeftParen = 9,
  RightParen = 10,
  Plus = 11,
  Minus = 12,
  Divide = 13,
  Multiply = 14,
  Variable = 15,
  EndOfLine = 16,
  UserFunction = 17,
  Comma = 18,
  Concat = 19,
  LeftBracket = 20,
  RightBracket = 21,
  Macro = 22,
  StrictEqual = 23,
  Power = 24,
};

// Laid out to fill 64 bytes on 64-bit hosts, where a list is then indexed by a shift.
struct Token {
  TokenKind kind = TokenKind::EndOfLine;
  int32_t column = 0;  // 0-based offset of the token's first character in its line
  // Keyword number, built-in index, literal value, or the name of a variable, macro or user
  // function, depending on the kind.
  Variant value;
  // A Variable token remembers its name's number and slot, so that a line run again in a
  // loop skips the name lookup.
  mutable VariableSite site;
  // The first token of an expression in a kept list remembers the expression compiled from it
  // (nullptr when it could not be compiled), once tried.
  mutable bool programTried = false;
  mutable const ExpressionProgram* program = nullptr;
  // A UserFunction token remembers its definition, which stays put until the next Prepare.
  mutable const FunctionDefinition* function = nullptr;
  // The "(" of a call in a kept list remembers the call's argument tokens, kept until the
  // next Prepare.
  mutable const CallArguments* arguments = nullptr;
};
static_assert(sizeof(Token) == 64 || sizeof(void*) != 8);

class TokenList {
 public:
  TokenList() = default;
  TokenList(const TokenList&) = default;
  TokenList& operator=(const TokenList&) = default;
  // A list moved from is left empty, as a moved vector is.
  TokenList(TokenList&& other) noexcept
      : tokens_(std::move(other.tokens_)),
        count_(std::exchange(other.count_, 0)),
        kept_(std::exchange(other.kept_, false)) {}
  TokenList& operator=(TokenList&& other) noexcept {
    if (this == &other) return *this;
    tokens_ = std::move(other.tokens_);
    other.tokens_.clear();
    count_ = std::exchange(other.count_, 0);
    kept_ = std::exchange(other.kept_, false);
    return *this;
  }

  void Clear() {
    tokens_.clear();
    count_ = 0;
    kept_ = false;
  }
  Token& Append(TokenKind kind, int32_t column);
  size_t Count() const { return count_; }
  // A kept list stays unchanged at one address until the script is prepared again (the kept
  // tokens of a line and lists derived from kept ones), so lists derived from it may be kept
  // by the address of its tokens.
  bool Kept() const { return kept_; }
  void MarkKept() { kept_ = true; }

  // A position at or beyond the end reads as an end-of-line token, so readers never run off.
  const Token& At(size_t position) const {
    return position < count_ ? tokens_[position] : PastTheEnd();
  }

 private:
  const Token& PastTheEnd() const;

  std::vector<Token> tokens_;
  // The size of tokens_, kept beside it: every reader of a line asks At many times, and the
  // size of a vector of 64-byte tokens costs a subtraction and a shift each time.
  size_t count_ = 0;
  bool kept_ = false;
};

}  // namespace tavrix
