#include "platform/ansi_text.h"

namespace tavrix {

// The C locale's classes, written out so that no locale set elsewhere can change them: only
// the ASCII letters are letters and have a case.

bool IsAnsiLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsAnsiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAnsiAlpha(char c) { return IsAnsiLower(c) || IsAnsiUpper(c); }
bool IsAnsiAlphaNumeric(char c) { return IsAnsiAlpha(c) || (c >= '0' && c <= '9'); }

void AnsiLowerInPlace(std::string& text) {
  for (char& c : text) {
    if (IsAnsiUpper(c)) c = static_cast<char>(c - 'A' + 'a');
  }
}

void AnsiUpperInPlace(std::string& text) {
  for (char& c : text) {
    if (IsAnsiLower(c)) c = static_cast<char>(c - 'a' + 'A');
  }
}

// The C locale orders text byte by byte.
bool AnsiEqualIgnoringCase(std::string a, std::string b) {
  AnsiUpperInPlace(a);
  AnsiUpperInPlace(b);
  return a == b;
}

int CompareAnsiText(const std::string& a, const std::string& b) { return a.compare(b); }

// Each byte stands for the character of the same number, as in the C locale's single-byte set.
std::wstring WideFromAnsi(const std::string& text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (char c : text) wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
  return wide;
}

}  // namespace tavrix
