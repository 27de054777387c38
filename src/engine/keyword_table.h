#pragma once
// The reserved words of the script language, numbered in their fixed order.

#include <array>
#include <string_view>

#include "engine/token.h"

namespace tavrix {

enum class Keyword : int {
  And, Or, Not, If, Then, Else, ElseIf, EndIf, While, Wend, Do, Until, For, Next, To, Step,
  ExitLoop, ContinueLoop, Select, Case, EndSelect, Dim, ReDim, Local, Global, Func, EndFunc,
  Return, Exit, Tag, Goto, ByRef,
};

inline constexpr std::array<std::string_view, 32> KeywordTable = {
    "AND",   "OR",       "NOT",          "IF",     "THEN",   "ELSE",      "ELSEIF", "ENDIF",
    "WHILE", "WEND",     "DO",           "UNTIL",  "FOR",    "NEXT",      "TO",     "STEP",
    "EXITLOOP", "CONTINUELOOP", "SELECT", "CASE",  "ENDSELECT", "DIM",   "REDIM",  "LOCAL",
    "GLOBAL", "FUNC",    "ENDFUNC",      "RETURN", "EXIT",   "TAG",       "GOTO",   "BYREF",
};

// The keyword a Keyword token stands for. The tokeniser gives such a token its number as a
// Number, so it is read without the general conversion's range checks.
inline Keyword KeywordOf(const Token& token) {
  return static_cast<Keyword>(static_cast<int>(token.value.AsNumber()));
}

inline bool IsKeyword(const Token& token, Keyword keyword) {
  return token.kind == TokenKind::Keyword && KeywordOf(token) == keyword;
}

}  // namespace tavrix
