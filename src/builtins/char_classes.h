#pragma once
// The character classes of the C library in the "C" locale, written out so that they hold
// whatever locale is set: decimal digits, hexadecimal digits and white space (space, tab, line
// feed, vertical tab, form feed, carriage return). Bytes from 0x80 up belong to none of them.

namespace tavrix {

inline bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

inline bool IsHexDigitChar(char c) {
  return IsDigitChar(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

inline bool IsSpaceChar(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace tavrix
