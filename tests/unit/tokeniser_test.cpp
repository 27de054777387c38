/*
 * Checks the tokeniser on single script lines. Lex runs Tokenise with a recording reporter, an
 * environment, the standard builtins and an expand flag. It then renders each token through
 * Describe as its spelling or value, then @ and its column, so a whole line compares as one
 * string. Cases cover token kinds and columns, table numbers, errors with the tokens kept before
 * them, very long names and literals, and %NAME% expansion in strings.
 */
#include "engine/tokeniser.h"

#include <gtest/gtest.h>

#include <cstring>

#include "builtins/builtin_table.h"
#include "engine/keyword_table.h"
#include "platform/sim/sim_environment.h"

namespace tavrix {
namespace {

// Keeps each report as a (message number, column) pair, in the order reported.
class RecordingReporter final : public ErrorReporter {
 public:
  void ReportError(int messageNumber, int column) override { reports.push_back({messageNumber, column}); }
  std::vector<std::pair<int, int>> reports;
};

// Keywords print by their KeywordTable entry, builtins as fn: plus the table name and user
// functions as uf:. String literals go in single quotes so '5' differs from the number 5, and any
// other kind prints by kSymbols.
std::string Describe(const Token& token) {
  // Indexed by the TokenKind's integer value, so its order must follow the enum; empty entries are
  // kinds the switch handles before reaching it.
  static const char* const kSymbols[] = {"", "", "", "=", ">", "<", "<>", ">=", "<=", "(", ")",
                                         "+", "-", "/", "*", "", "EOL", "", ",", "&", "[", "]",
                                         "", "==", "^"};
  std::string text;
  switch (token.kind) {
    case TokenKind::Keyword: text = KeywordTable[token.value.AsInteger()]; break;
    case TokenKind::BuiltinFunction: text = "fn:" + std::string(BuiltinTable[token.value.AsInteger()].name); break;
    case TokenKind::Literal:
      text = token.value.IsString() ? "'" + token.value.AsText() + "'" : token.value.AsText();
      break;
    case TokenKind::Variable: text = "$" + token.value.AsText(); break;
    case TokenKind::Macro: text = "@" + token.value.AsText(); break;
    case TokenKind::UserFunction: text = "uf:" + token.value.AsText(); break;
    default: text = kSymbols[static_cast<int>(token.kind)];
  }
  return text + "@" + std::to_string(token.column);
}

struct Lexed {
  int status;
  std::string tokens;
  std::vector<std::pair<int, int>> reports;
};

// The status is kept as Tokenise returned it, and the tokens are joined with single spaces.
Lexed Lex(std::string_view line, const Environment& environment, bool expand) {
  RecordingReporter reporter;
  TokenList list;
  Lexed result;
  result.status = Tokenise(line, list, {reporter, environment, StandardBuiltins(), expand});
  for (size_t i = 0; i < list.Count(); ++i) {
    if (i > 0) result.tokens += ' ';
    result.tokens += Describe(list.At(i));
  }
  result.reports = reporter.reports;
  return result;
}

// No expansion and an empty simulated environment, so %NAME% in a string stays as written.
Lexed Lex(std::string_view line) { return Lex(line, SimEnvironment(), false); }

TEST(Tokeniser, SplitsLinesIntoTokensWithValuesAndColumns) {
  // Columns are zero-based byte offsets, and EndOfLine sits where a ; comment starts (13 in the
  // first case) or else at the line's length. Hex is read as 32 bits, so 0xFFFFFFFF is -1, and 1e
  // with no exponent digit lexes as 1 followed by the name E.
  const std::pair<const char*, const char*> cases[] = {
      {"If $a=1 Then ; note", "IF@0 $a@3 =@5 1@6 THEN@8 EOL@13"},
      {"", "EOL@0"},
      {" \t ", "EOL@3"},
      {"MsgBox MSGBOX msgbox", "fn:MSGBOX@0 fn:MSGBOX@7 fn:MSGBOX@14 EOL@20"},
      {"myfunc _under x9", "uf:MYFUNC@0 uf:_UNDER@7 uf:X9@14 EOL@16"},
      {"$MyVar @YEAR $_1", "$MyVar@0 @YEAR@7 $_1@13 EOL@16"},
      {"a==b a=<b <> >= <= > <", "uf:A@0 ==@1 uf:B@3 uf:A@5 =@6 <@7 uf:B@8 <>@10 >=@13 <=@16 >@19 <@21 EOL@22"},
      {"+-/*^(),&[]", "+@0 -@1 /@2 *@3 ^@4 (@5 )@6 ,@7 &@8 [@9 ]@10 EOL@11"},
      {"0x1F 0X1f 0x 0xFFFFFFFF 0x7fffffff", "31@0 31@5 0@10 -1@13 2147483647@24 EOL@34"},
      {"1.5e3 1E+2 2.5e-1 1. .5 .", "1500@0 100@6 0.25@11 1@18 0.5@21 0@24 EOL@25"},
      {"1e", "1@0 uf:E@1 EOL@2"},
      {"$x = 0x1G", "$x@0 =@3 1@5 uf:G@8 EOL@9"},
      {"1e+x", "1@0 uf:E@1 +@2 uf:X@3 EOL@4"},
      {".e5 10abc 1.2.3", "0@0 10@4 uf:ABC@6 1.2@10 0.3@13 EOL@15"},
      {"'It''s' 'say \"\"hi\"\"' \"a\"\"b\" ''", "'It's'@0 'say \"\"hi\"\"'@8 'a\"b'@21 ''@28 EOL@30"},
      {"Send(\"a;b\") ; comment \"open", "fn:SEND@0 (@4 'a;b'@5 )@10 EOL@12"},
      {"and OR Not byref tag", "AND@0 OR@4 NOT@7 BYREF@11 TAG@17 EOL@20"},
      {"WinWaitActive(\"x\", \"\", 5)", "fn:WINWAITACTIVE@0 (@13 'x'@14 ,@17 ''@19 ,@21 5@23 )@24 EOL@25"},
  };
  for (const auto& [line, expected] : cases) {
    Lexed lexed = Lex(line);
    EXPECT_EQ(lexed.status, 0) << line;
    EXPECT_TRUE(lexed.reports.empty()) << line;
    EXPECT_EQ(lexed.tokens, expected) << line;
  }
}

TEST(Tokeniser, KeywordsAndBuiltinsCarryTheirTableNumbers) {
  RecordingReporter reporter;
  SimEnvironment environment;
  TokenList tokens;
  ASSERT_EQ(Tokenise("ByRef AND StringFormat", tokens, {reporter, environment, StandardBuiltins(), false}), 0);
  EXPECT_EQ(tokens.At(0).kind, TokenKind::Keyword);
  EXPECT_EQ(tokens.At(0).value.AsInteger(), 31);
  EXPECT_EQ(tokens.At(1).value.AsInteger(), 0);
  EXPECT_EQ(tokens.At(2).kind, TokenKind::BuiltinFunction);
  EXPECT_EQ(tokens.At(2).value.AsInteger(), StandardBuiltins().Find("STRINGFORMAT"));
  EXPECT_EQ(tokens.At(3).kind, TokenKind::EndOfLine);
  // Reading past the end keeps giving the end of the line.
  EXPECT_EQ(tokens.At(40).kind, TokenKind::EndOfLine);
  EXPECT_EQ(tokens.At(40).column, 22);
}

TEST(Tokeniser, LexicalErrorsAreReportedAtTheirColumn) {
  struct Case {
    const char* line;
    int message;
    int column;
    const char* tokensBefore;  // tokens kept before the error, then EndOfLine
  };
  // After an error the status is 1 and exactly one report is made. The tokens read before the
  // error are kept, followed by an EndOfLine at the line's length. A hex literal wider than 32
  // bits is an error here.
  const Case cases[] = {
      {"$ = 1", kErrorBadVariableOrMacro, 0, ""},
      {"x = @", kErrorBadVariableOrMacro, 4, "uf:X@0 =@2 "},
      {"$a = $-1", kErrorBadVariableOrMacro, 5, "$a@0 =@3 "},
      {"#include <x>", kErrorUnableToParseLine, 0, ""},
      {"MouseClick(\"left\") ?", kErrorUnableToParseLine, 19, "fn:MOUSECLICK@0 (@10 'left'@11 )@17 "},
      {"$x = 0x123456789", kErrorUnableToParseLine, 5, "$x@0 =@3 "},
      {"Send(\"no end)", kErrorStringMissingQuote, 5, "fn:SEND@0 (@4 "},
      {"'a''", kErrorStringMissingQuote, 0, ""},
      {"x = 1 ! 2", kErrorUnableToParseLine, 6, "uf:X@0 =@2 1@4 "},
      {"{", kErrorUnableToParseLine, 0, ""},
  };
  for (const Case& c : cases) {
    Lexed lexed = Lex(c.line);
    EXPECT_EQ(lexed.status, 1) << c.line;
    EXPECT_EQ(lexed.reports, (std::vector<std::pair<int, int>>{{c.message, c.column}})) << c.line;
    EXPECT_EQ(lexed.tokens, std::string(c.tokensBefore) + "EOL@" + std::to_string(std::strlen(c.line)))
        << c.line;
  }
}

// Columns are counted in full: = is at 1 + 10000 + 1 = 10002, and & is at 10004 + 70002 quoted
// bytes + 1 = 80007.
TEST(Tokeniser, NamesAndLiteralsOfAnyLengthAreKeptWhole) {
  const std::string name(10000, 'v');
  const std::string text(70000, 't');
  Lexed lexed = Lex("$" + name + " = \"" + text + "\" & " + name);
  EXPECT_EQ(lexed.status, 0);
  EXPECT_EQ(lexed.tokens, "$" + name + "@0 =@10002 '" + text + "'@10004 &@80007 uf:" +
                              std::string(10000, 'V') + "@80009 EOL@90009");
}

// With expansion, %NAME% in a string becomes the variable's value, %% becomes one %, and an
// undefined name becomes nothing. An unclosed %NAME takes the rest of the string as the name.
TEST(Tokeniser, ExpandsEnvironmentStringsOnlyWhenAskedTo) {
  SimEnvironment environment;
  environment.Set("HOME", "C:\\Users\\ann");
  environment.Set("LONG", std::string(5000, 'L'));
  const std::pair<const char*, std::string> cases[] = {
      {"'%HOME%\\x'", "C:\\Users\\ann\\x"},
      {"'100%% sure'", "100% sure"},
      {"'a%UNDEFINED%b'", "ab"},
      {"'tail %HOME'", "tail C:\\Users\\ann"},
      {"'%%HOME%%'", "%HOME%"},
      {"'%LONG%!'", std::string(5000, 'L') + "!"},
      {"\"%\"", ""},
  };
  for (const auto& [line, expected] : cases) {
    EXPECT_EQ(Lex(line, environment, true).tokens,
              "'" + expected + "'@0 EOL@" + std::to_string(std::strlen(line)))
        << line;
  }
  EXPECT_EQ(Lex("'%HOME%'", environment, false).tokens, "'%HOME%'@0 EOL@8");
}

}  // namespace
}  // namespace tavrix
