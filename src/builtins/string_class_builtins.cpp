/*
 * Answers 1 or 0 for the form of a script text. STRINGISINT and STRINGISFLOAT check the shape by
 * hand after an optional sign. The character-class tests all go through EveryCharacter, with one
 * predicate per built-in, so they agree that the empty text counts as a match. AnswerWhether both
 * sets the result and supplies the built-in's return value.
 */
#include "builtins/string_class_builtins.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "builtins/char_classes.h"
#include "platform/ansi_text.h"

namespace tavrix {
namespace {

// Skips one leading "+" or "-".
std::string_view WithoutSign(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  return text;
}

// Digits with exactly one decimal point among them and at least one digit.
bool IsDecimalWithPoint(std::string_view text) {
  const std::string_view digitsAndPoint = WithoutSign(text);
  bool hasDigit = false;
  bool hasPoint = false;
  // A second point falls to the else branch and fails the text. So "+1.5", ".5" and "5." pass,
  // while "1.2.3", "1e5" and "1" do not.
  for (char c : digitsAndPoint) {
    if (IsDigitChar(c)) {
      hasDigit = true;
    } else if (c == '.' && !hasPoint) {
      hasPoint = true;
    } else {
      return false;
    }
  }
  return hasDigit && hasPoint;
}

bool IsSignedDigits(std::string_view text) {
  const std::string_view digits = WithoutSign(text);
  // A sign alone, or an empty text, has no digits and answers 0. "-12" answers 1 and "1.0" answers
  // 0.
  return !digits.empty() && std::all_of(digits.begin(), digits.end(), IsDigitChar);
}

// Bytes 0x80 and above are the non-ASCII ones. They are compared unsigned so that a signed char
// does not read them as negative.
bool IsAsciiChar(char c) { return static_cast<unsigned char>(c) < 0x80; }

int AnswerWhether(bool holds, Variant& result) {
  result.SetInteger(holds ? 1 : 0);
  return 0;
}

// 1 when every character passes `test`, so also for the empty text.
int EveryCharacter(const BuiltinArguments& arguments, bool (*test)(char), Variant& result) {
  const std::string& text = arguments[0].AsText();
  // The text is scanned from the end. The order does not change the answer, since all_of needs
  // every character to pass.
  return AnswerWhether(std::all_of(text.rbegin(), text.rend(), test), result);
}

}  // namespace

int StringIsFloatBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return AnswerWhether(IsDecimalWithPoint(arguments[0].AsText()), result);
}

int StringIsIntBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return AnswerWhether(IsSignedDigits(arguments[0].AsText()), result);
}

int StringIsAlphaBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return EveryCharacter(arguments, IsAnsiAlpha, result);
}

int StringIsAlnumBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return EveryCharacter(arguments, IsAnsiAlphaNumeric, result);
}

int StringIsLowerBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return EveryCharacter(arguments, IsAnsiLower, result);
}

int StringIsUpperBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return EveryCharacter(arguments, IsAnsiUpper, result);
}

int StringIsDigitBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return EveryCharacter(arguments, IsDigitChar, result);
}

int StringIsXDigitBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return EveryCharacter(arguments, IsHexDigitChar, result);
}

int StringIsSpaceBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return EveryCharacter(arguments, IsSpaceChar, result);
}

int StringIsAsciiBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  return EveryCharacter(arguments, IsAsciiChar, result);
}

}  // namespace tavrix
