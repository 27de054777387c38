/*
 * Converts between script text and numbers by hand: hexadecimal digit strings, decimal literals,
 * atof- and atoi-style readings, and "%.15g" formatting. DecimalNumberLength measures how much of
 * a text forms a number, and DecimalNumberValue values exactly that slice. TextToNumber strips
 * blanks and a sign and then chains the two. Characters are tested by explicit ranges rather than
 * classified by the locale.
 */
#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tavrix {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// White space as the C library's isspace sees it in the "C" locale.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ParseHexDigits(std::string_view digits, int32_t& value) {
  value = 0;
  // Eight digits fill 32 bits exactly, so the accumulator cannot overflow.
  if (digits.size() > 8) return false;
  uint32_t accumulator = 0;
  uint32_t weight = 1;
  // Walks from the last digit with a weight that grows by 16 each step, so "1F" is 15*1 + 1*16 =
  // 31. An empty string never enters the loop and gives 0.
  for (size_t i = digits.size(); i-- > 0;) {
    int digit = HexDigitValue(digits[i]);
    if (digit < 0) return false;
    accumulator += static_cast<uint32_t>(digit) * weight;
    weight <<= 4;
  }
  // Accumulated values of 0x80000000 and above come out negative after the conversion to int32_t.
  value = static_cast<int32_t>(accumulator);
  return true;
}

size_t DecimalNumberLength(std::string_view text) {
  size_t position = 0;
  bool digitSeen = false;
  while (position < text.size() && IsDigit(text[position])) {
    ++position;
    digitSeen = true;
  }
  // For "12.5e" the point and its digit are taken, giving a length of 4. The trailing "e" is left
  // out because no digit follows it.
  if (position < text.size() && text[position] == '.') {
    ++position;
    digitSeen = true;  // "." alone counts as a complete number
    while (position < text.size() && IsDigit(text[position])) ++position;
  }
  // A text such as "e5" or "+1" does not start a number here, so its length is 0.
  if (!digitSeen) return 0;
  // An exponent belongs to the number only when at least one digit follows its marker and sign.
  if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
    size_t exponent = position + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    // For "3e+" the length stays 1, while "3e+7" gives 4. The marker and sign are taken only
    // together with a digit.
    if (exponent < text.size() && IsDigit(text[exponent])) {
      position = exponent;
      while (position < text.size() && IsDigit(text[position])) ++position;
    }
  }
  return position;
}

double DecimalNumberValue(std::string_view number) {
  size_t mantissaEnd = number.find_first_of("eE");
  std::string_view mantissa = number.substr(0, mantissaEnd);
  // A mantissa with no digit at all, such as "." or ".e5", is valued 0 without being parsed.
  if (mantissa.find_first_of("0123456789") == std::string_view::npos) return 0.0;
  double value = 0.0;
  // The slice never carries a sign, because TextToNumber removes it first.
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Overflow gives infinity and underflow 0, as the C library's conversion does.
    std::string terminated(number);
    // strtod needs a terminated string, so the slice is copied before it is converted.
    return std::strtod(terminated.c_str(), nullptr);
  }
  return error == std::errc() ? value : 0.0;
}

double TextToNumber(std::string_view text) {
  size_t position = 0;
  while (position < text.size() && IsBlank(text[position])) ++position;
  bool negative = false;
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
    negative = text[position] == '-';
    ++position;
  }
  std::string_view rest = text.substr(position);
  double value = DecimalNumberValue(rest.substr(0, DecimalNumberLength(rest)));
  // The sign is applied after the number is valued, so "  -12abc" gives -12 and a lone "-" gives
  // -0.0.
  return negative ? -value : value;
}

int32_t TextToInteger(std::string_view text) {
  size_t position = 0;
  while (position < text.size() && IsBlank(text[position])) ++position;
  bool negative = false;
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
    negative = text[position] == '-';
    ++position;
  }
  int64_t value = 0;
  for (; position < text.size() && IsDigit(text[position]); ++position) {
    value = value * 10 + (text[position] - '0');
    // Clamping at each digit keeps the int64_t from overflowing however many digits follow. The
    // extra 1 lets "-2147483648" reach INT32_MIN exactly.
    if (value > int64_t{INT32_MAX} + 1) value = int64_t{INT32_MAX} + 1;
  }
  if (negative) value = -value;
  // Only the positive side can exceed the range here: "99999999999" becomes 2147483647, and its
  // negative becomes -2147483648.
  if (value > INT32_MAX) value = INT32_MAX;
  return static_cast<int32_t>(value);
}

std::string FormatNumber(double value) {
  // Fixed texts for the values whose printf spelling differs between C runtimes.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char buffer[32];
  int length = std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return std::string(buffer, length);
}

}  // namespace tavrix
