/*
 * Turns one line of script text into a TokenList in a single left-to-right pass. Tokenise skips
 * blanks and picks a scanner from the next character: number, word, quoted string, $ or @ name, or
 * operator. Each scanner advances the shared position and appends a token tagged with its starting
 * column. Words are upper-cased, then classed through the keyword table and the context's builtin
 * registry. Every exit, with an error or without, leaves EndOfLine as the last token.
 */
#include "engine/tokeniser.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/keyword_table.h"
#include "engine/number_text.h"

namespace tavrix {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsNameCharacter(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

// Returns `position` unchanged when no name character follows, which Tokenise uses to reject an
// empty variable or macro name.
size_t NameEnd(std::string_view text, size_t position) {
  while (position < text.size() && IsNameCharacter(text[position])) ++position;
  return position;
}

int LookupKeyword(std::string_view upperWord) {
  // Built once, on first use, from KeywordTable: each keyword's text maps to its index, which
  // becomes the Keyword token's integer value.
  static const std::unordered_map<std::string_view, int> index = [] {
    std::unordered_map<std::string_view, int> byName;
    for (size_t i = 0; i < KeywordTable.size(); ++i) byName.emplace(KeywordTable[i], static_cast<int>(i));
    return byName;
  }();
  auto found = index.find(upperWord);
  return found == index.end() ? -1 : found->second;
}

// A number at `position` (a digit or "."). On success sets `value` and moves past it; a
// hexadecimal number with more than 8 digits fails.
bool ScanNumber(std::string_view text, size_t& position, Variant& value) {
  // A leading "0x" or "0X" selects hexadecimal; whatever ParseHexDigits rejects fails the whole
  // scan.
  if (text[position] == '0' && position + 1 < text.size() &&
      (text[position + 1] == 'x' || text[position + 1] == 'X')) {
    size_t start = position + 2;
    size_t end = start;
    while (end < text.size() && IsHexDigit(text[end])) ++end;
    int32_t integer;
    if (!ParseHexDigits(text.substr(start, end - start), integer)) return false;
    value.SetInteger(integer);
    position = end;
    return true;
  }
  size_t length = DecimalNumberLength(text.substr(position));
  value.SetNumber(DecimalNumberValue(text.substr(position, length)));
  position += length;
  return true;
}

// Appends one token for the name at `position`: a keyword with its table index, else a builtin
// with its registry index, else a user function carrying the upper-cased name. Keywords are tried
// first, so "myFunc" becomes UserFunction "MYFUNC" only when neither table has that name.
void ScanWord(std::string_view text, size_t& position, TokenList& tokens, int32_t column,
              const BuiltinRegistry& builtins) {
  size_t end = NameEnd(text, position);
  std::string word(text.substr(position, end - position));
  for (char& c : word) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  position = end;
  if (int keyword = LookupKeyword(word); keyword >= 0) {
    tokens.Append(TokenKind::Keyword, column).value.SetInteger(keyword);
  } else if (int builtin = builtins.Find(word); builtin >= 0) {
    tokens.Append(TokenKind::BuiltinFunction, column).value.SetInteger(builtin);
  } else {
    tokens.Append(TokenKind::UserFunction, column).value.SetString(std::move(word));
  }
}

// A quoted string; the opening quote is also the closing one, and doubling it stands for one.
bool ScanString(std::string_view text, size_t& position, std::string& value) {
  const char quote = text[position];
  size_t i = position + 1;
  for (;;) {
    // A doubled quote adds one quote and scanning resumes after both, so 'it''s' yields it's. With
    // no closing quote the scan fails and `position` is left unchanged.
    size_t next = text.find(quote, i);
    if (next == std::string_view::npos) return false;
    value.append(text.substr(i, next - i));
    if (next + 1 < text.size() && text[next + 1] == quote) {
      value += quote;
      i = next + 2;
    } else {
      position = next + 1;
      return true;
    }
  }
}

// The operator or punctuation at the start of `text`, with its length; none for any other
// character. ";" reads as EndOfLine: the rest of the line is a comment.
std::optional<TokenKind> OperatorKind(std::string_view text, size_t& length) {
  const char c = text[0];
  const char next = text.size() > 1 ? text[1] : '\0';
  // Two-character operators are tried first, so "<=" is never read as "<" followed by "=".
  length = 2;
  if (c == '<' && next == '=') return TokenKind::LessEqual;
  if (c == '<' && next == '>') return TokenKind::NotEqual;
  if (c == '>' && next == '=') return TokenKind::GreaterEqual;
  if (c == '=' && next == '=') return TokenKind::StrictEqual;
  length = 1;
  switch (c) {
    case '<': return TokenKind::Less;
    case '>': return TokenKind::Greater;
    case '=': return TokenKind::Equal;
    case '+': return TokenKind::Plus;
    case '-': return TokenKind::Minus;
    case '/': return TokenKind::Divide;
    case '*': return TokenKind::Multiply;
    case '^': return TokenKind::Power;
    case '(': return TokenKind::LeftParen;
    case ')': return TokenKind::RightParen;
    case ',': return TokenKind::Comma;
    case '&': return TokenKind::Concat;
    case '[': return TokenKind::LeftBracket;
    case ']': return TokenKind::RightBracket;
    case ';': return TokenKind::EndOfLine;
    default: return std::nullopt;
  }
}

// The EndOfLine at the line's length keeps the rule that the list always ends with one, even after
// an error.
int Fail(TokenList& tokens, const TokeniseContext& context, int messageNumber, size_t column,
         size_t lineLength) {
  context.reporter.ReportError(messageNumber, static_cast<int>(column));
  tokens.Append(TokenKind::EndOfLine, static_cast<int32_t>(lineLength));
  return 1;
}

}  // namespace

// A "%%" gives one '%'; otherwise the name runs to the next '%', or to the end of the text when
// none closes it. For example "a%%b" gives "a%b", and "x%HOME%y" gives "x", then HOME's value,
// then "y".
std::string ExpandEnvironmentStrings(std::string_view text, const Environment& environment) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t percent = text.find('%', i);
    if (percent == std::string_view::npos) {
      out.append(text.substr(i));
      break;
    }
    out.append(text.substr(i, percent - i));
    if (percent + 1 < text.size() && text[percent + 1] == '%') {
      out += '%';
      i = percent + 2;
      continue;
    }
    size_t close = text.find('%', percent + 1);
    size_t nameEnd = close == std::string_view::npos ? text.size() : close;
    out += environment.Get(std::string(text.substr(percent + 1, nameEnd - percent - 1)));
    i = close == std::string_view::npos ? text.size() : close + 1;
  }
  return out;
}

int Tokenise(std::string_view text, TokenList& tokens, const TokeniseContext& context) {
  // Clearing first means no token of a previous line survives; only spaces and tabs separate
  // tokens.
  tokens.Clear();
  size_t p = 0;
  while (p < text.size()) {
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
    if (p >= text.size()) break;
    const size_t start = p;
    const int32_t column = static_cast<int32_t>(start);
    const char c = text[p];

    if (IsDigit(c) || c == '.') {
      // A malformed number is a character that no other token can start with.
      Variant number;
      if (!ScanNumber(text, p, number)) {
        return Fail(tokens, context, kErrorUnableToParseLine, start, text.size());
      }
      tokens.Append(TokenKind::Literal, column).value = std::move(number);
      continue;
    }
    if (IsLetter(c) || c == '_') {
      ScanWord(text, p, tokens, column, context.builtins);
      continue;
    }
    if (c == '"' || c == '\'') {
      std::string value;
      if (!ScanString(text, p, value)) {
        return Fail(tokens, context, kErrorStringMissingQuote, start, text.size());
      }
      if (context.expandEnvStrings) value = ExpandEnvironmentStrings(value, context.environment);
      tokens.Append(TokenKind::Literal, column).value.SetString(std::move(value));
      continue;
    }
    if (c == '$' || c == '@') {
      size_t end = NameEnd(text, p + 1);
      // The sigil is dropped and the name's case is kept, so "$Count" stores "Count".
      if (end == p + 1) return Fail(tokens, context, kErrorBadVariableOrMacro, start, text.size());
      TokenKind kind = c == '$' ? TokenKind::Variable : TokenKind::Macro;
      tokens.Append(kind, column).value.SetString(std::string(text.substr(p + 1, end - p - 1)));
      p = end;
      continue;
    }
    size_t length;
    std::optional<TokenKind> kind = OperatorKind(text.substr(p), length);
    if (!kind) return Fail(tokens, context, kErrorUnableToParseLine, start, text.size());
    tokens.Append(*kind, column);
    // A ';' ends the line; the rest of the text is never read.
    if (*kind == TokenKind::EndOfLine) return 0;
    p += length;
  }
  tokens.Append(TokenKind::EndOfLine, static_cast<int32_t>(text.size()));
  return 0;
}

}  // namespace tavrix
