#pragma once
// The conversions between script text and numbers, written out so that both builds agree
// byte for byte (no locale, no C runtime differences).

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrix {

// Hexadecimal digits to a 32-bit value: at most 8 digits, processed from the last towards the
// first; "" is 0 and "FFFFFFFF" is -1. False (value 0) for a ninth digit or a non-digit.
bool ParseHexDigits(std::string_view digits, int32_t& value);

// Length of the decimal number at the start of `text` (digits, an optional point with digits,
// an optional exponent that has at least one digit); 0 when no digit or point starts it.
size_t DecimalNumberLength(std::string_view text);

// Value of a decimal number as DecimalNumberLength measures it ("." and ".e5" are 0).
double DecimalNumberValue(std::string_view number);

// The atof reading of a text: leading white space, an optional sign, a decimal number; 0 when
// no number follows. (Hexadecimal texts are handled by the caller.)
double TextToNumber(std::string_view text);

// The atoi reading: leading white space, an optional sign, decimal digits; 0 when none. Values
// beyond the 32-bit range saturate.
int32_t TextToInteger(std::string_view text);

// "%.15g": 1 is "1", 0.1 is "0.1", 1/3 is "0.333333333333333".
std::string FormatNumber(double value);

}  // namespace tavrix
