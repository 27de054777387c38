/*
 * Implements the built-ins that cut, re-case and re-space a script text. The cutting built-ins
 * turn script counts and 1-based positions into a half-open range and hand it to Substring.
 * Substring answers "" for any range it cannot serve, so out-of-range counts give an empty or
 * shortened text rather than an error. Case changes go through the ANSI helpers, and space tests
 * go through IsSpaceChar. StringStripWs is the only built-in here that sets an error, and only for
 * an array subject.
 */
#include "builtins/string_builtins.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "builtins/char_classes.h"
#include "engine/builtin_context.h"
#include "platform/ansi_text.h"

namespace tavrix {
namespace {

// Stripping flags of STRINGSTRIPWS, applied in this order.
constexpr int32_t kStripAll = 8;
constexpr int32_t kStripLeading = 1;
constexpr int32_t kStripTrailing = 2;
constexpr int32_t kStripDoubles = 4;

// The text from `start` (inclusive) to `end` (exclusive) when 0 <= start < length,
// 0 <= end <= length and start < end; "" for any other pair. Positions are 64-bit so that
// sums of script integers cannot overflow on the way here.
std::string Substring(const std::string& text, int64_t start, int64_t end) {
  const auto length = static_cast<int64_t>(text.size());
  // For "abc", (1, 3) gives "bc", while (3, 3) or (0, 4) give "".
  if (start < 0 || start >= length || end < 0 || end > length || start >= end) return {};
  return text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

int64_t Length(const std::string& text) { return static_cast<int64_t>(text.size()); }

// Collapses every run of white space to its first character.
std::string ShortenSpaceRuns(const std::string& text) {
  std::string shortened;
  shortened.reserve(text.size());
  bool afterSpace = false;
  for (char c : text) {
    const bool space = IsSpaceChar(c);
    // A space is kept only when the character before it was not one, so "a  \t b" becomes "a b".
    if (!(space && afterSpace)) shortened += c;
    afterSpace = space;
  }
  return shortened;
}

}  // namespace

int StringLenBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  // The length is given as a number, counted in bytes.
  result.SetNumber(static_cast<double>(arguments[0].AsText().size()));
  return 0;
}

int StringLeftBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const std::string& text = arguments[0].AsText();
  const int64_t count = arguments[1].AsInteger();
  // A count above the length is clamped, so 10 on "abc" gives "abc".
  result.SetString(count <= 0 ? std::string() : Substring(text, 0, std::min(count, Length(text))));
  return 0;
}

int StringRightBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const std::string& text = arguments[0].AsText();
  const int64_t count = arguments[1].AsInteger();
  // The text starts at the length minus the clamped count, so "abcde" with 2 starts at 3 and gives
  // "de".
  result.SetString(count <= 0 ? std::string()
                              : Substring(text, Length(text) - std::min(count, Length(text)),
                                          Length(text)));
  return 0;
}

int StringMidBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const std::string& text = arguments[0].AsText();
  // Moves from a 1-based to a 0-based start, widened to 64 bits before the sums. For "abcde", 2, 3
  // the start is 1 and the end min(4, 5), giving "bcd". A start of 0 or less, or one past the end,
  // gives "".
  const int64_t start = int64_t{arguments[1].AsInteger()} - 1;
  const int64_t count = arguments[2].AsInteger();
  result.SetString(count <= 0 ? std::string()
                              : Substring(text, start, std::min(start + count, Length(text))));
  return 0;
}

int StringTrimLeftBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const std::string& text = arguments[0].AsText();
  const int64_t count = arguments[1].AsInteger();
  // Drops the first count characters. A count equal to or above the length gives "", since
  // Substring refuses a start at the end.
  result.SetString(count < 0 ? std::string() : Substring(text, count, Length(text)));
  return 0;
}

int StringTrimRightBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const std::string& text = arguments[0].AsText();
  const int64_t count = arguments[1].AsInteger();
  // Keeps all but the last count characters, so "abc" with 1 gives "ab". A count of 3 or more
  // gives "", because the end then equals the start or falls below zero.
  result.SetString(count < 0 ? std::string() : Substring(text, 0, Length(text) - count));
  return 0;
}

int StringLowerBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  std::string text = arguments[0].AsText();
  AnsiLowerInPlace(text);
  result.SetString(std::move(text));
  return 0;
}

int StringUpperBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  std::string text = arguments[0].AsText();
  AnsiUpperInPlace(text);
  result.SetString(std::move(text));
  return 0;
}

int StringStripCrBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  std::string text = arguments[0].AsText();
  std::erase(text, '\r');
  result.SetString(std::move(text));
  return 0;
}

int StringAddCrBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const std::string& text = arguments[0].AsText();
  std::string withCr;
  // One extra byte per line feed is exactly the size of the result.
  withCr.reserve(text.size() + static_cast<size_t>(std::count(text.begin(), text.end(), '\n')));
  for (char c : text) {
    // Every line feed gets a carriage return in front, even one that already has one, so "\r\n"
    // becomes "\r\r\n".
    if (c == '\n') withCr += '\r';
    withCr += c;
  }
  result.SetString(std::move(withCr));
  return 0;
}

int StringStripWsBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                         Variant& result) {
  const Variant& subject = arguments[0];
  const int32_t flags = arguments[1].AsInteger();
  // Flags of 0 return the subject unchanged, arrays included. Any other flag value refuses an
  // array with error 1.
  if (flags == 0) {
    result = subject;
    return 0;
  }
  if (subject.IsArray()) {
    context.SetError(1);
    result.SetString("");
    return 0;
  }
  std::string text = subject.AsText();
  // After kStripAll no space is left for the later steps. For flags 6 on "  a  b  ", the leading
  // step gives "a  b  ", the trailing step "a  b", and the run step "a b".
  if (flags & kStripAll) std::erase_if(text, IsSpaceChar);
  if (flags & kStripLeading) {
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), IsSpaceChar));
  }
  if (flags & kStripTrailing) {
    // The reverse search finds the last non-space, and base() points just past it, so everything
    // after it is erased. A text of only spaces becomes "".
    text.erase(std::find_if_not(text.rbegin(), text.rend(), IsSpaceChar).base(), text.end());
  }
  if (flags & kStripDoubles) text = ShortenSpaceRuns(text);
  result.SetString(std::move(text));
  return 0;
}

}  // namespace tavrix
